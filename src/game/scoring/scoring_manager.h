#pragma once

#include <cstdint>
#include <string>

#include "game/scoring/bonus_counter.h"
#include "game/scoring/score_counter.h"

namespace Components {
class ScoreAnimationController;
}

namespace Meta {
class HUDLeaderboard;
}

namespace Game {

// Turns matches into points. They count once their sprites have reached the score.
class ScoringManager : public Component {
 public:
  Ref<Game::ScoreCounter> ScoreCounter;
  Ref<Game::BonusCounter> BonusCounter;
  void OnMatchMade(Vec2 matchPosition);
  void OnBoardReady() { BonusCounter->Resume(); }
  void OnBoardInterrupted() { BonusCounter->Pause(); }
  void Reset();

  [[nodiscard]] std::uint32_t GetScore() const { return ScoreCounter->GetScore(); }
  [[nodiscard]] bool HasPointsInFlight() const;
  // As the active theme's last score, and perhaps its high score.
  void SaveScore() const;

  void Describe(Fields& fields) override;

 private:
  Ref<Components::ScoreAnimationController> _scoringAnimator;
  Ref<Meta::HUDLeaderboard> _hudLeaderboard;
  std::string _matchSoundId = "FX_TILE_MATCH_";
  int _maxMatchSoundId = 5;
};

}  // namespace Game
