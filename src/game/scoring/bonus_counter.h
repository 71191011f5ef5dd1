#pragma once

#include "data/bonus_config.h"
#include "engine/prelude.h"

namespace Game {

class BonusCounterView;

// The multiplier, which grows with each match and is lost when its window runs out.
class BonusCounter : public Component {
 public:
  void OnMatchMade();
  void ApplyBonusXBooster();
  void ApplyBonusTimeBooster();
  void Reset();

  // GameComponents pauses it while play is held.
  void Pause() { _paused = true; }
  void Resume() { _paused = false; }

  [[nodiscard]] int GetMultiplier() const { return _multiplier; }
  // From 0 to 1.
  [[nodiscard]] float GetTimePercentRemaining() const;

  void Describe(Fields& fields) override { VX_FIELDS(fields, _config); }

 protected:
  void OnCreate() override;
  void Start() override { Reset(); }
  void Update() override;

 private:
  void RestartWindow();

  Asset<Data::BonusConfig> _config = std::make_shared<Data::BonusConfig>();
  Ref<BonusCounterView> _view;
  int _multiplier = 1;
  Seconds _bonusTimeRemaining{0};
  Seconds _timeFreezeRemaining{0};
  bool _paused = false;
};

}  // namespace Game
