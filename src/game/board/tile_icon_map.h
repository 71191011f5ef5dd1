#pragma once

#include <string>

#include "game/board/tile_recall_target.h"
#include "game/difficulty/icon_data.h"

namespace Game {

// The icon in one cell of the board.
struct TileIconMap {
  int LayerNum = 0;
  GridPosition XY;
  Game::IconData IconData;

  [[nodiscard]] std::string ToString() const { return TileRecallTarget{LayerNum, XY}.ToString(); }
  bool operator==(const TileIconMap&) const = default;
};

// In a shuffle, the tile in From's cell takes To's icon.
struct TwoWayTileIconMap {
  TileIconMap From;
  TileIconMap To;

  // The map that gives the tile its old icon back.
  [[nodiscard]] TwoWayTileIconMap Invert() const {
    return {{From.LayerNum, From.XY, To.IconData}, {To.LayerNum, To.XY, From.IconData}};
  }
  [[nodiscard]] std::string ToString() const { return From.ToString() + " => " + To.ToString(); }
  bool operator==(const TwoWayTileIconMap&) const = default;
};

}  // namespace Game
