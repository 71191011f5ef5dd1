/*
 * Adds a character's mood animations to the skeleton controller as described fields, and starts it
 * on the idle one.
 */
#pragma once

#include "components/animation/spine_animation_controller.h"

namespace Components {

// Names the moods of a theme's character.
class CharacterAnimationController : public SpineAnimationController {
 public:
  std::string IdleAnimation = "Normal";
  std::string HappyAnimation = "Happy";
  std::string SadAnimation = "Sad";
  std::string MainMenuAnimation;

  using SpineAnimationController::Initialize;
  // Without the using-declaration above, this overload would hide the base one that it calls.
  void Initialize() { Initialize(IdleAnimation); }

  void Describe(Fields& fields) override {
    VX_FIELDS(fields, IdleAnimation, HappyAnimation, SadAnimation, MainMenuAnimation);
  }
};

}  // namespace Components
