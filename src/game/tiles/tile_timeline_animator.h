#pragma once

#include <functional>

#include "components/animation/timeline_animator.h"

namespace Game {

// The clips of a tile in the bar.
class TileTimelineAnimator : public Components::TimelineAnimator {
 public:
  void PlayReachedTileBarAnimation(std::function<void()> onComplete);
  void PlayMatchAnimation(std::function<void()> onTileOut, std::function<void()> onComplete);
  // Stops the clip and drops its callbacks.
  void Reset();
};

}  // namespace Game
