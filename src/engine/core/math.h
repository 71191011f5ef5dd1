#pragma once

#include <glm/vec2.hpp>

namespace Engine {

using Vec2 = glm::vec2;

[[nodiscard]] float Length(Vec2 vector);
[[nodiscard]] inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
// Degrees counter-clockwise from the x axis, and back.
[[nodiscard]] float AngleOf(Vec2 vector);
[[nodiscard]] Vec2 DirectionOf(float degrees);
// Equal to within a millionth of the larger magnitude.
[[nodiscard]] bool Approximately(float a, float b);

// Exact at both ends.
template <class T>
[[nodiscard]] T Lerp(const T& from, const T& to, float t) {
  return from * (1 - t) + to * t;
}

struct Color {
  float R = 1, G = 1, B = 1, A = 1;

  [[nodiscard]] Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  Color operator*(float k) const { return {R * k, G * k, B * k, A * k}; }
  Color operator+(const Color& o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
  bool operator==(const Color&) const = default;
};

struct Rect {
  Vec2 Min{0}, Max{0};

  [[nodiscard]] static Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2.f, center + size / 2.f};
  }
  [[nodiscard]] Vec2 Size() const { return Max - Min; }
  [[nodiscard]] Vec2 Center() const { return (Min + Max) / 2.f; }
  // The point at the given fractions of width and height.
  [[nodiscard]] Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
  [[nodiscard]] bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
  [[nodiscard]] bool Contains(Vec2 p) const {
    return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y;
  }
  [[nodiscard]] Rect Grown(Vec2 margin) const { return {Min - margin, Max + margin}; }
  [[nodiscard]] Rect Union(const Rect& other) const;
  [[nodiscard]] Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// An affine map of the plane, given by the images of the axes and of the origin.
struct Transform {
  Vec2 X{1, 0}, Y{0, 1}, Origin{0};

  [[nodiscard]] static Transform From(Vec2 position, float degrees, Vec2 scale);
  [[nodiscard]] Vec2 Apply(Vec2 p) const { return Origin + X * p.x + Y * p.y; }
  // The bounds of the mapped rectangle.
  [[nodiscard]] Rect Apply(const Rect& rect) const;
  // A map that has collapsed to a line or a point inverts to one that gives the origin.
  [[nodiscard]] Transform Inverse() const;
  Transform operator*(const Transform& inner) const {
    return {X * inner.X.x + Y * inner.X.y, X * inner.Y.x + Y * inner.Y.y, Apply(inner.Origin)};
  }
};

// What an animation lays over a node's or bone's own placement.
struct Pose {
  Vec2 Offset{0};
  Vec2 Scale{1};
  float Rotation = 0;
  float Alpha = 1;
};

inline constexpr float s_pixelsPerUnit = 100;

}  // namespace Engine
