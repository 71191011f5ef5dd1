/*
 * Fits the game's viewport into the window, with bars at the sides or at top and bottom when the
 * window's shape is outside the permitted range, and converts points between the two.
 */
#include "engine/graphics/screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace Engine {
namespace {

constexpr float s_widest = 3.f / 4;
constexpr float s_narrowest = 9.f / 21;

}  // namespace

Screen& Screen::Instance() { return Service<Screen>(); }

Rect Screen::SafeArea() const { return {_insetMin, Size() - _insetMax}; }

void Screen::SetSafeInsets(Vec2 bottomLeft, Vec2 topRight) {
  _insetMin = bottomLeft;
  _insetMax = topRight;
}

void Screen::SetWindowSize(Vec2 pixels) {
  pixels = {std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)};
  if (pixels == _windowSize) return;
  _windowSize = pixels;
  // At most one side shrinks. A window of 1920 by 1080 gives 810 by 1080 with its left edge at
  // 555; one of 1080 by 2700 gives 1080 by 2520.
  const Vec2 size{std::min(pixels.x, std::round(pixels.y * s_widest)),
                  std::min(pixels.y, std::round(pixels.x / s_narrowest))};
  const Vec2 corner{std::floor((pixels.x - size.x) / 2), std::floor((pixels.y - size.y) / 2)};
  _viewport = {corner, corner + size};
  Log::Failures([this] { OnResized.Raise(); });
}

Vec2 Screen::FromWindow(Vec2 point) const {
  // The y axis is flipped: with that first viewport, window point (655, 80) becomes (100, 1000).
  return {point.x - _viewport.Min.x, _viewport.Max.y - point.y};
}

Vec2 Screen::ToWindow(Vec2 point) const {
  return {point.x + _viewport.Min.x, _viewport.Max.y - point.y};
}

}  // namespace Engine
