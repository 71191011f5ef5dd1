/*
 * Judges shape and visibility by the screen's current size, read again at each call.
 */
#include "utils/scene/screen_util.h"

#include "engine/graphics/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"

namespace Quillbay::Utils::ScreenUtil {

using Engine::Vec2;

constexpr float s_aspectRatioThreshold = 0.5625f;

bool IsTabletAspectRatio() {
  const Vec2 size = Engine::Screen::Instance().Size();
  // 1080 by 1920 gives exactly 0.5625 and does not pass, while 3:4 gives 0.75 and does.
  return size.x / size.y > s_aspectRatioThreshold;
}

bool IsVisibleOnScreen(const Engine::Node& node) {
  const Vec2 size = Engine::Screen::Instance().Size();
  const Engine::Transform toScreen = Engine::Camera::WorldToScreen() * node.WorldTransform();
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{1, 1}}) {
    const Vec2 point = toScreen.Apply(node.LocalRect().At(corner));
    // The far edges are exclusive: on a width of 1080, x = 1080 is already outside.
    if (point.x >= 0 && point.x < size.x && point.y >= 0 && point.y < size.y) return true;
  }
  return false;
}

}  // namespace Quillbay::Utils::ScreenUtil
