/*
 * Cuts a Catmull-Rom curve into short straight pieces and records the distance covered up to each
 * sample. Lookups turn a fraction of the total length into the piece that holds it, which keeps
 * the speed even however the points are spaced.
 */
#include "engine/animation/spline.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int s_samplesPerSpan = 16;

Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  return b +
         0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

Spline::Spline(const std::vector<Vec2>& points) {
  if (points.size() < 4) throw std::invalid_argument("a spline needs four points");
  // Each span runs between the middle two of four neighbouring points, so five points make two
  // spans and 33 samples.
  for (std::size_t i = 0; i + 3 < points.size(); ++i) {
    for (int step = 0; step < s_samplesPerSpan; ++step) {
      const float t = static_cast<float>(step) / s_samplesPerSpan;
      _samples.push_back(CatmullRom(points[i], points[i + 1], points[i + 2], points[i + 3], t));
    }
  }
  // The spans stop short of t = 1, where the next one begins, so the last end is added here.
  _samples.push_back(points[points.size() - 2]);

  _distances.push_back(0);
  for (std::size_t i = 1; i < _samples.size(); ++i) {
    _distances.push_back(_distances.back() + Distance(_samples[i - 1], _samples[i]));
  }
}

std::size_t Spline::PieceAt(float t) const {
  // Leaving out the first and last entries keeps the result between 1 and the last index, so `end
  // - 1` is valid even at t = 0.
  const auto end =
      std::lower_bound(_distances.begin() + 1, _distances.end() - 1, t * _distances.back());
  return static_cast<std::size_t>(end - _distances.begin());
}

Vec2 Spline::PointAt(float t) const {
  const std::size_t end = PieceAt(t);
  const float length = _distances[end] - _distances[end - 1];
  // Repeated points can make a piece of no length, which would divide by zero below.
  if (length == 0) return _samples[end];
  return Lerp(_samples[end - 1], _samples[end],
              (t * _distances.back() - _distances[end - 1]) / length);
}

float Spline::HeadingAt(float t) const {
  const std::size_t end = PieceAt(t);
  return AngleOf(_samples[end] - _samples[end - 1]);
}

}  // namespace Engine
