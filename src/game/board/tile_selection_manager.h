#pragma once

#include "game/tiles/tile.h"

namespace Game {

// The tile that is pressed and not yet released.
class TileSelectionManager {
 public:
  [[nodiscard]] Ref<Tile> SelectedTile() const { return _selectedTile; }

  void SelectTile(Tile& tile) {
    UnselectTile();
    _selectedTile = tile;
    tile.UpdateSelectState(true);
  }

  void UnselectTile() {
    if (const auto tile = std::exchange(_selectedTile, nullptr)) tile->UpdateSelectState(false);
  }

 private:
  Ref<Tile> _selectedTile;
};

}  // namespace Game
