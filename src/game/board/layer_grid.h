#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "game/board/grid.h"

// How layers lie on one another. Layer 1 is the top one. Even layers are shifted half a cell left
// and up, so a cell overlaps a window of two by two cells in every layer of the other parity.
namespace Game::LayerGrid {

// The one-row layer under the board, which takes no part in these rules.
inline constexpr int s_recallLayerNum = 0;

using Quadrants = std::bitset<4>;

[[nodiscard]] constexpr bool IsEvenLayer(int layerNum) { return layerNum % 2 == 0; }

// Row by row. At the edges some of the cells lie outside the grid.
[[nodiscard]] std::array<GridPosition, 4> OverlapWindow(bool fromEvenLayer, GridPosition xy);

// Sets up to `maxCount` empty cells that are at least `borderSize` from every edge.
void FillRandomElements(Grid& grid, int maxCount, int fillValue, int borderSize);
// In random order.
[[nodiscard]] std::vector<GridPosition> GetFillableXYs(const Grid& grid);

// `xy` is a cell of the layer `layerNum`.
[[nodiscard]] bool IsXYOnSolidFooting(const Grid& gridBelow, int layerNum, GridPosition xy);
// Appends those that `results` does not hold yet.
void GetEmptyXYsBeneath(const Grid& gridBelow, int layerNum, GridPosition xy,
                        std::vector<GridPosition>& results);

// `xy` is a cell of a layer below `grid`; `isEvenLayer` is the parity of `grid`.
[[nodiscard]] bool IsGridBelowBlocked(const Grid& grid, bool isEvenLayer, GridPosition xy);
// Adds to `coveredState`, so that the cover of several layers adds up.
bool IsGridBelowFullyCovered(const Grid& grid, bool isEvenLayer, GridPosition xy,
                             Quadrants& coveredState);

}  // namespace Game::LayerGrid
