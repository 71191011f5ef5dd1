/*
 * Keeps a multiplier that matches and boosters raise, and a time window that they refill and
 * Update drains. When the window is empty, Reset puts the multiplier back to its initial value.
 * Time frozen by a booster is used up first, and the window stands still meanwhile.
 */
#include "game/scoring/bonus_counter.h"

#include <algorithm>

#include "game/scoring/bonus_counter_view.h"

namespace Game {

void BonusCounter::OnCreate() { _view = GetNode().Get<BonusCounterView>(); }

void BonusCounter::OnMatchMade() {
  // A step that would pass the maximum is dropped whole, not cut short: at 5, with a step of 2 and
  // a maximum of 6, it stays 5. The window is refilled either way.
  if (_multiplier + _config->MultiplierIncrement <= _config->MaxBonusMultiplier) {
    _multiplier += _config->MultiplierIncrement;
  }
  RestartWindow();
}

void BonusCounter::ApplyBonusXBooster() {
  _multiplier += _config->BonusXBoosterIncrement;
  RestartWindow();
}

void BonusCounter::RestartWindow() {
  _bonusTimeRemaining = _config->MaxMatchTimeS;
  _view->SetMultiplier(_multiplier, true);
  _view->SetTimePercent(1);
}

void BonusCounter::ApplyBonusTimeBooster() {
  _timeFreezeRemaining += _config->BonusTimeFreezeS;
  _view->SetFrozenState(true);
}

void BonusCounter::Reset() {
  _bonusTimeRemaining = _timeFreezeRemaining = 0s;
  _multiplier = _config->InitialBonusMultiplier;
  _view->ResetView(_multiplier);
}

float BonusCounter::GetTimePercentRemaining() const {
  return std::clamp(_bonusTimeRemaining / _config->MaxMatchTimeS, 0.f, 1.f);
}

void BonusCounter::Update() {
  // Below 2 there is no bonus to lose, so neither the window nor a freeze runs down.
  if (_paused || _multiplier < 2) return;
  if (_timeFreezeRemaining > 0s) {
    _timeFreezeRemaining = std::max(_timeFreezeRemaining - Time::Delta(), Seconds(0));
    if (_timeFreezeRemaining == 0s) _view->SetFrozenState(false);
  } else {
    _bonusTimeRemaining -= Time::Delta();
  }
  _view->SetTimePercent(GetTimePercentRemaining());
  if (_bonusTimeRemaining <= 0s) Reset();
}

}  // namespace Game
