#pragma once

#include <vector>

#include "game/board/grid.h"

namespace Game {

// Where a board's tiles stand, and the rules that follow from that alone. A cell that is asked
// about need not hold a tile.
struct LayerStack {
  // The top layer, number 1, first.
  std::vector<Grid> Grids;

  [[nodiscard]] int LayerCount() const { return static_cast<int>(Grids.size()); }
  [[nodiscard]] const Grid& Layer(int layerNum) const;
  [[nodiscard]] int TileCount() const;

  // The free rule: a tile is blocked while any higher tile overlaps it.
  [[nodiscard]] bool IsBlocked(int layerNum, GridPosition xy) const;

  // The bottom layer always is.
  [[nodiscard]] bool IsTileOnSolidFooting(int layerNum, GridPosition xy) const;

  // These two ask the layer `layerAbove` about the cell `xy` of the layer directly below it. With
  // `recursive`, the higher layers count too.
  [[nodiscard]] bool IsBlockingTileBelow(int layerAbove, GridPosition xy, bool recursive) const;
  // Nothing of such a tile shows, not even through the gaps between the tiles on top of it.
  [[nodiscard]] bool IsFullyCoveringTileBelow(int layerAbove, GridPosition xy) const;
};

}  // namespace Game
