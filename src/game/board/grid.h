#pragma once

#include <vector>

namespace Game {

// The occupancy of one layer. Row 0 is the top row; a value above 0 is a tile.
class Grid {
 public:
  struct GridPosition {
    int x = 0;
    int y = 0;

    bool operator==(const GridPosition&) const = default;
  };

  Grid() = default;
  Grid(int rows, int cols);

  [[nodiscard]] int Rows() const { return _rows; }
  [[nodiscard]] int Cols() const { return _cols; }
  [[nodiscard]] bool IsValidXY(GridPosition xy) const {
    return xy.x >= 0 && xy.x < _cols && xy.y >= 0 && xy.y < _rows;
  }
  // A cell outside the grid is neither of these.
  [[nodiscard]] bool IsOccupied(GridPosition xy) const { return IsValidXY(xy) && At(xy) > 0; }
  [[nodiscard]] bool IsEmpty(GridPosition xy) const { return IsValidXY(xy) && At(xy) == 0; }

  // Both throw for a cell outside the grid.
  [[nodiscard]] int At(GridPosition xy) const { return _values[IndexOf(xy)]; }
  void Set(GridPosition xy, int value) { _values[IndexOf(xy)] = value; }

  // Row by row from the top, as visit(cell, value).
  template <class Visit>
  void ForEachElement(Visit visit) const {
    for (int y = 0; y < _rows; ++y) {
      for (int x = 0; x < _cols; ++x) visit(GridPosition{x, y}, At({x, y}));
    }
  }
  // In tile order.
  [[nodiscard]] std::vector<GridPosition> OccupiedCells() const;

  bool operator==(const Grid&) const = default;

 private:
  [[nodiscard]] std::size_t IndexOf(GridPosition xy) const;

  int _rows = 0;
  int _cols = 0;
  std::vector<int> _values;
};

using GridPosition = Grid::GridPosition;

// Tile order, in which icons are dealt and taps are tested: from the bottom row up, each row from
// left to right.
[[nodiscard]] inline bool CompareTileLayerOder(GridPosition a, GridPosition b) {
  return a.y != b.y ? a.y > b.y : a.x < b.x;
}

}  // namespace Game
