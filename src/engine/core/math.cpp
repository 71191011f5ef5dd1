#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/common.hpp>

namespace Engine {
namespace {

constexpr float s_radiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

float Length(Vec2 vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }

float AngleOf(Vec2 vector) { return std::atan2(vector.y, vector.x) / s_radiansPerDegree; }

Vec2 DirectionOf(float degrees) {
  if (degrees == 0) return {1, 0};
  return {std::cos(degrees * s_radiansPerDegree), std::sin(degrees * s_radiansPerDegree)};
}

bool Approximately(float a, float b) {
  return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                    8 * std::numeric_limits<float>::denorm_min());
}

Rect Rect::Union(const Rect& other) const {
  return {glm::min(Min, other.Min), glm::max(Max, other.Max)};
}

Rect Rect::Intersection(const Rect& other) const {
  return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 axis = DirectionOf(degrees);
  return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
}

Rect Transform::Apply(const Rect& rect) const {
  const Vec2 size = rect.Size();
  return Rect::Around(Apply(rect.Center()), glm::abs(X * size.x) + glm::abs(Y * size.y));
}

Transform Transform::Inverse() const {
  const float determinant = X.x * Y.y - Y.x * X.y;
  if (std::abs(determinant) < 1e-20f) return {Vec2(0), Vec2(0), Vec2(0)};
  Transform inverse{Vec2(Y.y, -X.y) / determinant, Vec2(-Y.x, X.x) / determinant};
  inverse.Origin = -inverse.Apply(Origin);
  return inverse;
}

}  // namespace Engine
