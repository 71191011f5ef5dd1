#pragma once

#include "engine/prelude.h"

namespace Game {

struct TileBarConfig {
  unsigned MaxSlots = 7;
  int MatchLength = 3;
  float TileScale = 0.76f;
  // Between two slots, in unscaled tile units.
  float TilePadding = 0.14f;
  float TileOffsetX = -0.13f;
  // With a negative one, all tiles leave together.
  Seconds AnimateOutDelayIncrement = -0.3s;

  void Describe(Fields& fields) {
    VX_FIELDS(fields, MaxSlots, MatchLength, TileScale, TilePadding, TileOffsetX,
              AnimateOutDelayIncrement);
  }
};

}  // namespace Game
