#pragma once

#include <vector>

#include "engine/core/fields.h"

namespace Data {

// One step of a difficulty table. It holds from its board until the next step's.
struct DifficultyAdjustment {
  int BoardIndex = 0;
  // -1 for a random board.
  int Seed = -1;
  int Rows = 8;
  int Cols = 8;
  int Layers = 2;
  // The tiles of the top layer, and of each one below.
  int InitalLayerTileCount = 5;
  int LayerTileCount = 8;
  int UniqueIconCount = 6;
  int MaxTileBarSlots = 7;

  void Describe(Engine::Fields& fields) {
    VX_FIELDS(fields, BoardIndex, Seed, Rows, Cols, Layers, InitalLayerTileCount, LayerTileCount,
              UniqueIconCount, MaxTileBarSlots);
  }
};

struct DifficultyAdjustments {
  std::vector<DifficultyAdjustment> Adjustments;

  void Describe(Engine::Fields& fields) { VX_FIELDS(fields, Adjustments); }
};

}  // namespace Data
