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
  for (int above = layerNum - 1; above >= 1; --above) {
    const bool overlaps = IsEvenLayer(above) == IsEvenLayer(layerNum)
                              ? Layer(above).IsOccupied(xy)
                              : LayerGrid::IsGridBelowBlocked(Layer(above), IsEvenLayer(above), xy);
    if (overlaps) return true;
  }
  return false;
}

bool LayerStack::IsBlockedByLayerAbove(int layerNum, GridPosition xy) const {
  const int above = layerNum - 1;
  return above >= 1 && LayerGrid::IsGridBelowBlocked(Layer(above), IsEvenLayer(above), xy);
}

bool LayerStack::IsFullyCovered(int layerNum, GridPosition xy) const {
  LayerGrid::Quadrants quadrants;
  bool exactly = false;
  for (int above = layerNum - 1; above >= 1; --above) {
    if (IsEvenLayer(above) == IsEvenLayer(layerNum)) {
      exactly = exactly || Layer(above).IsOccupied(xy);
    } else {
      LayerGrid::IsGridBelowFullyCovered(Layer(above), IsEvenLayer(above), xy, quadrants);
    }
  }
  return exactly && quadrants.all();
}

bool LayerStack::IsTileOnSolidFooting(int layerNum, GridPosition xy) const {
  return layerNum == LayerCount() ||
         LayerGrid::IsXYOnSolidFooting(Layer(layerNum + 1), layerNum, xy);
}

}  // namespace Game
