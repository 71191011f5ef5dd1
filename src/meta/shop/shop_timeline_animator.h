#pragma once

#include <string>

#include "components/animation/game_timeline_animator.h"

namespace Meta {

class ShopTimelineAnimator : public Components::GameTimelineAnimator {
 public:
  // Completes when the clip raises the event of its own name.
  Task<> PlayPopupAnimation(std::string animationName) {
    Engine::Signal finished;
    PlayUIAnimation(animationName, finished);
    co_await finished.Wait();
  }
};

}  // namespace Meta
