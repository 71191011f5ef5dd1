/*
 * Ties a one-shot callback to a clip's own event, so that a caller or a coroutine can follow the
 * clip.
 */
#include "components/animation/game_timeline_animator.h"

#include "engine/animation/animator.h"

namespace Components {

void GameTimelineAnimator::PlayUIAnimation(const std::string& animationName,
                                           std::function<void()> onAnimationCallback) {
  // Registered before playing, so that an event at the very start of the clip finds its callback.
  AddAnimationCallback(animationName, std::move(onAnimationCallback));
  PlayAnimation(animationName);
}

Task<> GameTimelineAnimator::PlayThrough(std::string animationName) {
  Engine::Signal played;
  PlayUIAnimation(animationName, played);
  co_await played.Wait();
}

void GameTimelineAnimator::Reset() {
  RemoveAllCallbacks();
  GetAnimator().Reset();
}

}  // namespace Components
