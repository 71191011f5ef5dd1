#include "components/animation/game_timeline_animator.h"

#include "engine/animation/animator.h"

namespace Components {

void GameTimelineAnimator::PlayUIAnimation(const std::string& animationName,
                                           std::function<void()> onAnimationCallback) {
  AddAnimationCallback(animationName, std::move(onAnimationCallback));
  PlayAnimation(animationName);
}

void GameTimelineAnimator::Reset() {
  RemoveAllCallbacks();
  GetAnimator().Reset();
}

}  // namespace Components
