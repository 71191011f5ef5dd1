/*
 * Records what each undoable move changed and joins the records in one variant. Every record type
 * carries its UndoActionType as a static constant, so the kind can be read from the type and takes
 * no space in the data.
 */
#pragma once

#include <variant>
#include <vector>

#include "game/board/tile_icon_map.h"

namespace Game {

enum class UndoActionType { TILE_REMOVED, TILE_RECALL, SHUFFLE };

struct UndoTileRemovedData {
  static constexpr auto ActionType = UndoActionType::TILE_REMOVED;

  // The cell that the tile was taken from.
  TileRecallTarget RecallTarget;
  Game::IconData IconData;
};

struct UndoTileRecallData {
  static constexpr auto ActionType = UndoActionType::TILE_RECALL;

  std::vector<TileRecallTarget> RecallTargets;
};

struct UndoShuffleData {
  static constexpr auto ActionType = UndoActionType::SHUFFLE;

  std::vector<TwoWayTileIconMap> IconMaps;

  [[nodiscard]] std::vector<TwoWayTileIconMap> InvertedIconMap() const {
    // Inverts a copy, so the stored record keeps its direction.
    auto maps = IconMaps;
    for (TwoWayTileIconMap& map : maps) map = map.Invert();
    return maps;
  }
};

// One move of the current board.
using UndoData = std::variant<UndoTileRemovedData, UndoTileRecallData, UndoShuffleData>;

}  // namespace Game
