#pragma once

#include "components/animation/spine_animation_controller.h"

namespace Meta {

// A theme's scenery in the menu. It does without any animation that its skeleton lacks.
class ThemeSelectorBackground : public Components::SpineAnimationController {
 public:
  using SpineAnimationController::Initialize;
  void Initialize();

  void SetUnlockedState();
  void SetLockedState();
  void AnimateOut(std::function<void()> onComplete);
};

}  // namespace Meta
