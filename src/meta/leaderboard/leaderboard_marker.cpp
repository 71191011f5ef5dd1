/*
 * Fades a marker out, and readies it for another use.
 */
#include "meta/leaderboard/leaderboard_marker.h"

#include "engine/ui/canvas.h"

namespace Meta {

void ILeaderboardMarker::AnimateOut(std::function<void()> onComplete) {
  _fadeOut =
      Tween::Fade(*GetNode().Get<Engine::CanvasGroup>(), 0, 0.5s).OnComplete(std::move(onComplete));
}

void ILeaderboardMarker::ShowOpaque() {
  // A fade still running would pull the alpha down again.
  _fadeOut.Cancel();
  GetNode().SetActive(true);
  GetNode().Get<Engine::CanvasGroup>()->Alpha = 1;
}

}  // namespace Meta
