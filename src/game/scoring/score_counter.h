#pragma once

#include <cstdint>

#include "data/score_config.h"
#include "engine/prelude.h"

namespace Components {
class AnimatedTextView;
}

namespace Game {

// The score of the run.
class ScoreCounter : public Component {
 public:
  void OnMatchMade(int multiplier);
  // A negative number adds nothing.
  void AddToScore(std::int64_t points);
  void Reset();
  // Above 0 it replaces the points of a match.
  void CheatScoreOverride(int scoreOverride) { _cheatOverride = scoreOverride; }

  [[nodiscard]] std::uint32_t GetScore() const { return _score; }
  [[nodiscard]] bool IsEligiableForStarReward() const;

  void Describe(Fields& fields) override { VX_FIELDS(fields, _config); }

 protected:
  void OnCreate() override;

 private:
  Asset<Data::ScoreConfig> _config = std::make_shared<Data::ScoreConfig>();
  Ref<Components::AnimatedTextView> _view;
  int _cheatOverride = 0;
  std::uint32_t _score = 0;
};

}  // namespace Game
