#pragma once

#include <string>
#include <vector>

#include "game/board/grid.h"

namespace Game {

class BoardComponent;

// A cell that a tile can be sent back to.
struct TileRecallTarget {
  int LayerNum = 0;
  GridPosition XY;

  // The first of equals; a default target for an empty list.
  [[nodiscard]] static TileRecallTarget FindLeftMostTarget(
      const BoardComponent& board, const std::vector<TileRecallTarget>& recallTargets);

  [[nodiscard]] std::string ToString() const;
  bool operator==(const TileRecallTarget&) const = default;
};

}  // namespace Game
