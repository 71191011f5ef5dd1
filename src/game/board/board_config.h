#pragma once

#include "engine/prelude.h"

namespace Data {
struct DifficultyAdjustment;
}

namespace Game {

struct BoardConfig {
  struct BoardPrefabs {
    Prefab TileLayer;
    Prefab RecallLayerPrefab;

    void Describe(Fields& fields) { VX_FIELDS(fields, TileLayer, RecallLayerPrefab); }
  };

  struct RecallLayerConfig {
    float RowPadding = 0.1f;
    // A board gets a recall row if it is at most this high, or not clearly taller than wide.
    int MaxRowsToActivate = 7;
    float BoundsXMultiplier = 1.1f;

    void Describe(Fields& fields) {
      VX_FIELDS(fields, RowPadding, MaxRowsToActivate, BoundsXMultiplier);
    }
  };

  static constexpr int s_unseeded = -1;

  BoardPrefabs Prefabs;
  int Seed = s_unseeded;
  int Rows = 6;
  int Cols = 6;
  int Layers = 3;
  int InitalLayerTileCount = 6;
  int LayerTileCount = 12;
  RecallLayerConfig RecallLayer;
  float MinLayerDarkness = 0.39f;
  float MaxLayerDarkness = 0.62f;
  float MaxBoardScale = 1.5f;
  bool DisableFullyCoveredTiles = true;

  [[nodiscard]] BoardConfig MergeWithDifficultyAdjustment(
      const Data::DifficultyAdjustment& adjustment) const;

  void Describe(Fields& fields);
};

}  // namespace Game
