/*
 * Works out how tiles in neighbouring layers overlap, and picks cells to fill. Odd and even layers
 * are offset against each other, so a tile meets a window of four cells in the next layer. The
 * tests for support, blocking and coverage all read that window.
 */
#include "game/board/layer_grid.h"

#include <algorithm>

#include "utils/list_util.h"

namespace Game::LayerGrid {
namespace {

namespace ListUtil = Quillbay::Utils::ListUtil;

Quadrants OccupiedQuadrants(const Grid& grid, bool fromEvenLayer, GridPosition xy) {
  const auto window = OverlapWindow(fromEvenLayer, xy);
  Quadrants occupied;
  // Cells of the window that lie outside the grid count as unoccupied.
  for (std::size_t i = 0; i < window.size(); ++i) occupied[i] = grid.IsOccupied(window[i]);
  return occupied;
}

}  // namespace

std::array<GridPosition, 4> OverlapWindow(bool fromEvenLayer, GridPosition xy) {
  // From (2, 2) in an odd layer the window runs from (2, 2) to (3, 3); from an even layer it runs
  // from (1, 1) to (2, 2).
  const int x = fromEvenLayer ? xy.x - 1 : xy.x;
  const int y = fromEvenLayer ? xy.y - 1 : xy.y;
  return {{{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}}};
}

void FillRandomElements(Grid& grid, int maxCount, int fillValue, int borderSize) {
  std::vector<GridPosition> candidates;
  grid.ForEachElement([&](GridPosition xy, int value) {
    // The distance to the nearest edge is 0 on the outermost ring; in 6 columns, x = 4 is 1 away
    // from the right.
    const int toEdge = std::min({xy.x, xy.y, grid.Cols() - 1 - xy.x, grid.Rows() - 1 - xy.y});
    if (value == 0 && toEdge >= borderSize) candidates.push_back(xy);
  });
  candidates = ListUtil::Shuffle(candidates);
  // Ends early when the candidates run out, so fewer than maxCount cells may be filled.
  for (int i = 0; i < maxCount && !candidates.empty(); ++i) {
    grid.Set(ListUtil::RemoveRandomElement(candidates), fillValue);
  }
}

std::vector<GridPosition> GetFillableXYs(const Grid& grid) {
  std::vector<GridPosition> cells;
  grid.ForEachElement([&](GridPosition xy, int value) {
    if (value <= 0) cells.push_back(xy);
  });
  return ListUtil::Shuffle(cells);
}

bool IsXYOnSolidFooting(const Grid& gridBelow, int layerNum, GridPosition xy) {
  return OccupiedQuadrants(gridBelow, IsEvenLayer(layerNum), xy).any();
}

void GetEmptyXYsBeneath(const Grid& gridBelow, int layerNum, GridPosition xy,
                        std::vector<GridPosition>& results) {
  for (const GridPosition cell : OverlapWindow(IsEvenLayer(layerNum), xy)) {
    // Results can build up over several tiles. A cell beneath two of them is listed once, so a
    // random pick doesn't favour it.
    if (gridBelow.IsEmpty(cell) && std::ranges::find(results, cell) == results.end()) {
      results.push_back(cell);
    }
  }
}

bool IsGridBelowBlocked(const Grid& grid, bool isEvenLayer, GridPosition xy) {
  // The parity is inverted, so xy is read as a cell of a layer with the opposite parity to
  // isEvenLayer.
  return OccupiedQuadrants(grid, !isEvenLayer, xy).any();
}

bool IsGridBelowFullyCovered(const Grid& grid, bool isEvenLayer, GridPosition xy,
                             Quadrants& coveredState) {
  // Coverage adds up over calls: if one grid covers two quadrants and the next the other two, the
  // second call gives true. The caller must start each tile with an empty coveredState.
  coveredState |= OccupiedQuadrants(grid, !isEvenLayer, xy);
  return coveredState.all();
}

}  // namespace Game::LayerGrid
