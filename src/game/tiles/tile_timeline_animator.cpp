/*
 * Plays a tile's bar clips, registering each callback under its event name before the clip starts,
 * so that even an early event finds it.
 */
#include "game/tiles/tile_timeline_animator.h"

#include "engine/animation/animator.h"

namespace Game {

void TileTimelineAnimator::PlayReachedTileBarAnimation(std::function<void()> onComplete) {
  AddAnimationCallback("TileReachBarComplete", std::move(onComplete));
  PlayAnimation("TileReachBar");
}

void TileTimelineAnimator::PlayMatchAnimation(std::function<void()> onTileOut,
                                              std::function<void()> onComplete) {
  AddAnimationCallback("TileMatchTileOut", std::move(onTileOut));
  AddAnimationCallback("TileMatchComplete", std::move(onComplete));
  PlayAnimation("TileMatch");
}

void TileTimelineAnimator::Reset() {
  // Callbacks go first, so that none is left while the animator is reset.
  RemoveAllCallbacks();
  GetAnimator().Reset();
  Disable();
}

}  // namespace Game
