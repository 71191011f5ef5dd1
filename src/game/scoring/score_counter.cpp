/*
 * Turns matches into points and keeps their total, which only grows until Reset. AddToScore is the
 * one place that adds, and it shows the new total at once.
 */
#include "game/scoring/score_counter.h"

#include "components/text/animated_text_view.h"
#include "data/saturating_add.h"

namespace Game {

void ScoreCounter::OnCreate() {
  _view = GetNode().FindBelow<Components::AnimatedTextView>();
  Reset();
}

void ScoreCounter::OnMatchMade(int multiplier) {
  // Held in 64 bits so that multiplying does not wrap at 32 bits before the sum is saturated.
  const std::int64_t points = _cheatOverride > 0 ? _cheatOverride : _config->PointsPerMatch;
  AddToScore(points * multiplier);
}

void ScoreCounter::AddToScore(std::int64_t points) {
  if (points < 0) return;
  _score = Data::SaturatingAdd(_score, points);
  _view->AnimateLabel(_score);
}

void ScoreCounter::Reset() {
  _score = 0;
  _view->AnimateLabel(0, false);
}

bool ScoreCounter::IsEligiableForStarReward() const {
  // Compares by value, so a negative threshold would not turn into a huge unsigned one.
  return std::cmp_greater_equal(_score, _config->OpponentStarThreshold);
}

}  // namespace Game
