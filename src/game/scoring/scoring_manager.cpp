/*
 * Leads a match through the scoring: the sprites fly with the multiplier of the moment, their
 * callback adds the points and scrolls the leaderboard, and the bonus grows for the next match.
 * Reset restarts the score, the bonus and the leaderboard together.
 */
#include "game/scoring/scoring_manager.h"

#include <algorithm>

#include "components/fly_ins/score_animation_controller.h"
#include "data/theme_progress_manager.h"
#include "meta/leaderboard/hud_leaderboard.h"
#include "utils/audio_manager.h"

namespace Game {

void ScoringManager::OnMatchMade(Vec2 matchPosition) {
  // Read before the bonus grows, so this match pays at the old multiplier, and captured by value
  // because it may have changed when the callback runs.
  const int multiplier = BonusCounter->GetMultiplier();
  const auto addPoints = Guard(this, [this, multiplier] {
    ScoreCounter->OnMatchMade(multiplier);
    _hudLeaderboard->ScrollToPlayerScore(GetScore());
  });
  _scoringAnimator->OnMatchMade(matchPosition, static_cast<std::uint32_t>(multiplier), addPoints);
  BonusCounter->OnMatchMade();
  // The clamp keeps the number within the sounds there are: with a maximum of 5, a multiplier of 7
  // plays number 5.
  Quillbay::Utils::Sound::AudioManager::Instance().PlayAudio(
      _matchSoundId + std::to_string(std::clamp(multiplier, 1, _maxMatchSoundId)));
}

void ScoringManager::Reset() {
  ScoreCounter->Reset();
  BonusCounter->Reset();
  _hudLeaderboard->Reset();
  _hudLeaderboard->Initialize();
}

// While this holds, GetScore still lacks those points, and so would a score saved now.
bool ScoringManager::HasPointsInFlight() const { return _scoringAnimator->SpritesInFlight() > 0; }

void ScoringManager::SaveScore() const {
  Data::ThemeProgressManager::UpdateActiveThemeHighscore(GetScore());
}

void ScoringManager::Describe(Fields& fields) {
  VX_FIELDS(fields, ScoreCounter, BonusCounter, _scoringAnimator, _hudLeaderboard, _matchSoundId,
            _maxMatchSoundId);
}

}  // namespace Game
