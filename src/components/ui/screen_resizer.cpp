/*
 * Sets the main camera's orthographic size when the screen size changes, then raises the event at
 * that frame's end.
 */
#include "components/ui/screen_resizer.h"

#include "engine/graphics/screen.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"

namespace Components {

void ScreenResizer::UpdateCameraSize() {
  using Engine::Canvas;
  const Vec2 size = Engine::Screen::Instance().Size();
  if (size == _previousScreenSize || size.x <= 0) return;
  _previousScreenSize = size;

  const float width = Canvas::s_referenceResolution.x / Canvas::s_referencePixelsPerUnit;
  // Half the reference width times height over width: 10 units on a 1000 by 2000 screen give 10.
  Engine::Camera::Main()->OrthographicSize = width / 2 * size.y / size.x;
  TriggerOnScreenResized();
}

Task<> ScreenResizer::TriggerOnScreenResized() {
  co_await EndOfFrame();
  OnScreenResized.Raise();
}

}  // namespace Components
