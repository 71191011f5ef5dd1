/*
 * Answers from the grids alone which cells are overlapped, by walking upwards from a given layer
 * to layer 1. Layer numbers start at 1 but `Grids` at 0; `Layer` converts between them and throws
 * on a number outside the stack.
 */
#include "game/board/layer_stack.h"

#include "game/board/layer_grid.h"

namespace Game {

using LayerGrid::IsEvenLayer;

const Grid& LayerStack::Layer(int layerNum) const {
  return Grids.at(static_cast<std::size_t>(layerNum - 1));
}

int LayerStack::TileCount() const {
  int count = 0;
  for (const Grid& grid : Grids) {
    grid.ForEachElement([&](GridPosition, int value) { count += value > 0; });
  }
  return count;
}

bool LayerStack::IsBlocked(int layerNum, GridPosition xy) const {
  return IsBlockingTileBelow(layerNum - 1, xy, true);
}

bool LayerStack::IsBlockingTileBelow(int layerAbove, GridPosition xy, bool recursive) const {
  for (int above = layerAbove; above >= 1; --above) {
    // Layers with the parity of `layerAbove` lie half a cell off the asked cell, so its window of
    // four counts. The others line up with it, so only the same cell does.
    const bool overlaps = IsEvenLayer(above) == IsEvenLayer(layerAbove)
                              ? LayerGrid::IsGridBelowBlocked(Layer(above), IsEvenLayer(above), xy)
                              : Layer(above).IsOccupied(xy);
    if (overlaps || !recursive) return overlaps;
  }
  return false;
}

bool LayerStack::IsFullyCoveringTileBelow(int layerAbove, GridPosition xy) const {
  LayerGrid::Quadrants quadrants;
  bool exactly = false;
  for (int above = layerAbove; above >= 1; --above) {
    if (IsEvenLayer(above) != IsEvenLayer(layerAbove)) {
      exactly = exactly || Layer(above).IsOccupied(xy);
    } else {
      LayerGrid::IsGridBelowFullyCovered(Layer(above), IsEvenLayer(above), xy, quadrants);
    }
  }
  // Both kinds of cover are needed. A tile in layer 2 thus never counts as covered: layer 1 can
  // fill its quadrants but not set `exactly`.
  return exactly && quadrants.all();
}

bool LayerStack::IsTileOnSolidFooting(int layerNum, GridPosition xy) const {
  // Tested first, because the bottom layer has no layer `layerNum + 1` to fetch.
  return layerNum == LayerCount() ||
         LayerGrid::IsXYOnSolidFooting(Layer(layerNum + 1), layerNum, xy);
}

}  // namespace Game
