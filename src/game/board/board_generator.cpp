/*
 * Generates a random stack of grids from the top layer down. Each lower grid first gives support
 * to the tiles above it and then fills up towards its target count. Surplus tiles are taken out at
 * the end, starting from the bottom layer.
 */
#include "game/board/board_generator.h"

#include <algorithm>

#include "game/board/board_config.h"
#include "game/board/layer_grid.h"
#include "utils/list_util.h"

namespace Game {
namespace {

namespace ListUtil = Quillbay::Utils::ListUtil;

// Keeps room for the layers underneath to spread out.
constexpr int s_topLayerBorder = 1;

std::vector<GridPosition> GetEmptyXYsBeneathTiles(const Grid& grid, int layerNum, const Grid& below,
                                                  bool floatingTilesOnly) {
  std::vector<GridPosition> cells;
  for (const GridPosition xy : grid.OccupiedCells()) {
    // Tiles that already rest on something are skipped while support is being placed.
    if (floatingTilesOnly && LayerGrid::IsXYOnSolidFooting(below, layerNum, xy)) continue;
    LayerGrid::GetEmptyXYsBeneath(below, layerNum, xy, cells);
  }
  return cells;
}

Grid FillBeneathLayerAbove(const Grid& above, int aboveNum, int targetFillCount) {
  Grid grid(above.Rows(), above.Cols());
  // Gathers the candidates anew on each call, because the last tile placed may support several
  // tiles above and has used up a cell. False means that no candidate is left. With a target of
  // 12, if support alone takes 14 tiles, the second loop adds none.
  const auto addTile = [&](bool floatingTilesOnly) {
    auto candidates = GetEmptyXYsBeneathTiles(above, aboveNum, grid, floatingTilesOnly);
    if (candidates.empty()) return false;
    grid.Set(ListUtil::RemoveRandomElement(candidates), 1);
    return true;
  };

  // Every tile above gets its support, even if that takes more tiles than were asked for.
  int count = 0;
  while (addTile(true)) ++count;
  while (count < targetFillCount && addTile(false)) ++count;
  return grid;
}

// Gives the number that were removed.
int RemoveRandomTiles(Grid& grid, int maxRemoveCount) {
  auto cells = grid.OccupiedCells();
  const int count = std::min(maxRemoveCount, static_cast<int>(cells.size()));
  for (int i = 0; i < count; ++i) grid.Set(ListUtil::RemoveRandomElement(cells), 0);
  return count;
}

}  // namespace

LayerStack GenerateLayers(const BoardConfig& config, int matchLength) {
  LayerStack stack;
  if (config.Layers < 1) return stack;

  // The border keeps the outermost ring free: a grid of 6 by 6 has 16 cells to choose from, and a
  // larger tile count is cut to that.
  LayerGrid::FillRandomElements(stack.Grids.emplace_back(config.Rows, config.Cols),
                                config.InitalLayerTileCount, 1, s_topLayerBorder);
  for (int above = 1; above < config.Layers; ++above) {
    stack.Grids.push_back(FillBeneathLayerAbove(stack.Layer(above), above, config.LayerTileCount));
  }

  // With a match length of 3, 31 tiles leave an overfill of 1. matchLength must not be 0.
  int overfill = stack.TileCount() % matchLength;
  // Moves up a layer when the lower one runs out of tiles. The overfill is at most the total
  // count, so the loop ends before the layers do.
  for (auto grid = stack.Grids.rbegin(); overfill > 0; ++grid) {
    overfill -= RemoveRandomTiles(*grid, overfill);
  }
  return stack;
}

}  // namespace Game
