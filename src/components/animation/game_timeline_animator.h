#pragma once

#include "components/animation/timeline_animator.h"

namespace Components {

class GameTimelineAnimator : public TimelineAnimator {
 public:
  // The callback runs when the clip raises the event of its own name.
  void PlayUIAnimation(const std::string& animationName,
                       std::function<void()> onAnimationCallback = {});
  // Completes at that same event.
  Task<> PlayThrough(std::string animationName);
  // Forgets the callbacks and takes the clip's poses off.
  void Reset();
};

}  // namespace Components
