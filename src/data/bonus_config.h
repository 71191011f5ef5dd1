#pragma once

#include "engine/core/fields.h"

namespace Data {

struct BonusConfig {
  int InitialBonusMultiplier = 1;
  // For matches; the booster may go beyond it.
  int MaxBonusMultiplier = 10;
  // The time in which the next match must come to keep the multiplier.
  Engine::Seconds MaxMatchTimeS{3};
  int MultiplierIncrement = 1;
  int BonusXBoosterIncrement = 3;
  Engine::Seconds BonusTimeFreezeS{5};

  void Describe(Engine::Fields& fields) {
    VX_FIELDS(fields, InitialBonusMultiplier, MaxBonusMultiplier, MaxMatchTimeS,
              MultiplierIncrement, BonusXBoosterIncrement, BonusTimeFreezeS);
  }
};

}  // namespace Data
