#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

// A Catmull-Rom curve walked at constant speed. The first and the last point only shape its ends.
class Spline {
 public:
  // At least four points.
  explicit Spline(const std::vector<Vec2>& points);

  // `t` is the fraction of the curve's length.
  [[nodiscard]] Vec2 PointAt(float t) const;
  // In degrees.
  [[nodiscard]] float HeadingAt(float t) const;

 private:
  // The index of the sample that ends the piece holding `t`.
  [[nodiscard]] std::size_t PieceAt(float t) const;

  std::vector<Vec2> _samples;
  std::vector<float> _distances;
};

}  // namespace Engine
