#pragma once

#include "engine/prelude.h"

namespace Meta {

// Something that stands on a leaderboard at a score. Its node carries a canvas group.
class ILeaderboardMarker : public Component {
 public:
  // The score at which the player passes it.
  [[nodiscard]] virtual std::uint32_t Score() const = 0;
  void AnimateOut(std::function<void()> onComplete = {});

 protected:
  // Undoes AnimateOut, whose callback is then not called.
  void ShowOpaque();

 private:
  Tween _fadeOut;
};

}  // namespace Meta
