/*
 * Lets the shop play a popup's timeline by name, with a task that the caller can await.
 */
#pragma once

#include <string>

#include "components/animation/game_timeline_animator.h"

namespace Meta {

class ShopTimelineAnimator : public Components::GameTimelineAnimator {
 public:
  Task<> PlayPopupAnimation(std::string animationName) {
    return PlayThrough(std::move(animationName));
  }
};

}  // namespace Meta
