#pragma once

#include "engine/scene/component.h"

namespace Components {

// Anchors its node, whose parent covers the screen, to the part that no notch or system bar hides.
class CanvasSafeAreaResize : public Engine::Component {
 protected:
  void OnCreate() override { Apply(); }
  void OnShow() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  void Apply();
};

}  // namespace Components
