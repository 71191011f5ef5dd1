#pragma once

#include "engine/scene/component.h"

namespace Components {

// Anchors its node, whose parent covers the screen, to the part that no notch or system bar hides.
class CanvasSafeAreaResize : public Engine::Component {
 protected:
  void OnCreate() override { UpdateCanvas_safeArea(); }
  void OnShow() override { UpdateCanvas_safeArea(); }
  void LateUpdate() override { UpdateCanvas_safeArea(); }

 private:
  void UpdateCanvas_safeArea();
};

}  // namespace Components
