/*
 * Converts between world and screen coordinates for the camera created last, which OnCreate
 * records in a service.
 */
#include "engine/scene/camera.h"

#include "engine/core/fields.h"
#include "engine/core/service.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

struct MainCamera {
  Ref<Camera> Latest;
};

}  // namespace

Ref<Camera> Camera::Main() { return Service<MainCamera>().Latest; }

Transform Camera::WorldToScreen() {
  const Vec2 screen = Screen::Instance().Size();
  const Ref<Camera> camera = Main();
  // With a size of 5 on a screen 1000 high, a world unit takes 1000 / (2 * 5) = 100 pixels. Zero
  // or less counts as not set.
  const float scale = camera && camera->OrthographicSize > 0
                          ? screen.y / (2 * camera->OrthographicSize)
                          : screen.x * s_pixelsPerUnit / Canvas::s_referenceResolution.x;
  return Transform::From(screen / 2.f, 0, Vec2(scale));
}

Vec2 Camera::ScreenToWorld(Vec2 point) { return WorldToScreen().Inverse().Apply(point); }

void Camera::Describe(Fields& fields) { VX_FIELDS(fields, OrthographicSize, Background); }

void Camera::OnCreate() { Service<MainCamera>().Latest = this; }

}  // namespace Engine
