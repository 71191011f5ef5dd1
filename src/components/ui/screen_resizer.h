#pragma once

#include "engine/prelude.h"

namespace Components {

// Keeps the canvas's reference width exactly across the main camera's view.
class ScreenResizer : public Component {
 public:
  // At the end of the scene's first frame, and of every frame in which the screen changed size.
  Event<> OnScreenResized;

 protected:
  void Start() override { UpdateCameraSize(); }
  void LateUpdate() override { UpdateCameraSize(); }

 private:
  void UpdateCameraSize();
  Task<> TriggerOnScreenResized();

  Vec2 _previousScreenSize{0};
};

}  // namespace Components
