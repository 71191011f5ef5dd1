/*
 * Stores a layer's cells row by row in one vector, with checked access and a sorted list of the
 * tiles.
 */
#include "game/board/grid.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

Grid::Grid(int rows, int cols)
    : _rows(std::max(rows, 0)),
      _cols(std::max(cols, 0)),
      _values(static_cast<std::size_t>(_rows * _cols)) {}

std::vector<GridPosition> Grid::OccupiedCells() const {
  std::vector<GridPosition> cells;
  ForEachElement([&](GridPosition xy, int value) {
    if (value > 0) cells.push_back(xy);
  });
  // The visit runs from the top row down, but tile order starts at the bottom.
  std::ranges::sort(cells, CompareTileLayerOder);
  return cells;
}

std::size_t Grid::IndexOf(GridPosition xy) const {
  if (!IsValidXY(xy)) throw std::out_of_range("the cell lies outside the grid");
  // With 6 columns, cell (2, 1) has index 8.
  return static_cast<std::size_t>(xy.y * _cols + xy.x);
}

}  // namespace Game
