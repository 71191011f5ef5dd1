/*
 * Combines a board's base settings with a difficulty adjustment, which replaces the seed, the
 * dimensions and the tile counts in a copy; prefabs, recall row, darkness and scale stay as they
 * were.
 */
#include "game/board/board_config.h"

#include "data/difficulty_adjustments.h"

namespace Game {

BoardConfig BoardConfig::MergeWithDifficultyAdjustment(
    const Data::DifficultyAdjustment& adjustment) const {
  BoardConfig merged = *this;
  // A seed of s_unseeded in the adjustment makes the merged board unseeded, even if this one has a
  // fixed seed.
  merged.Seed = adjustment.Seed;
  merged.Rows = adjustment.Rows;
  merged.Cols = adjustment.Cols;
  merged.Layers = adjustment.Layers;
  merged.InitalLayerTileCount = adjustment.InitalLayerTileCount;
  merged.LayerTileCount = adjustment.LayerTileCount;
  return merged;
}

void BoardConfig::Describe(Fields& fields) {
  VX_FIELDS(fields, Prefabs, Seed, Rows, Cols, Layers, InitalLayerTileCount, LayerTileCount,
            RecallLayer, MinLayerDarkness, MaxLayerDarkness, MaxBoardScale,
            DisableFullyCoveredTiles);
}

}  // namespace Game
