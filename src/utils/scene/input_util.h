/*
 * Gives the pointer's position in world coordinates, converted from the screen's by the camera.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/scene/camera.h"

namespace Quillbay::Utils::InputUtil {

[[nodiscard]] inline Engine::Vec2 GetWorldInputPos2d() {
  return Engine::Camera::ScreenToWorld(Engine::Input::Instance().PointerPosition());
}

}  // namespace Quillbay::Utils::InputUtil
