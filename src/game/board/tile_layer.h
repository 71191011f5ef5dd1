#pragma once

#include <vector>

#include "game/board/tile_recall_target.h"
#include "game/tiles/tile.h"

namespace Game {

class IconDeck;
struct LayerStack;

struct TileLayerConfig {
  Grid DataGrid;
  int LayerNum = 1;
  bool DisableFullyCoveredTiles = true;
};

// The tiles of one layer. Its origin is the top left corner of its first cell.
class TileLayer : public Component {
 public:
  using OnTileTouched = std::function<void(TileLayer&, Tile&)>;

  // Takes a tile from the pool for each occupied cell.
  void Initialize(const TileLayerConfig& config);
  void AssignIconsToAllTiles(IconDeck& deck);
  void ReturnTilesToPool();

  // The cell must be empty.
  void InsertTile(Tile& tile, GridPosition gridXY);
  // A tracked cell may later be offered as a recall target.
  void RemoveTile(Tile& tile, bool deactivate, bool trackRemoval);

  [[nodiscard]] int GetLayerNum() const { return _layerNum; }
  [[nodiscard]] const Grid& GetGrid() const { return _dataGrid; }
  [[nodiscard]] int GetGridValue(GridPosition gridXY) const { return _dataGrid.At(gridXY); }
  // In tile order.
  [[nodiscard]] const std::vector<Ref<Tile>>& GetTiles() const { return _tiles; }
  [[nodiscard]] int GetTileCount() const { return static_cast<int>(_tiles.size()); }
  // Null for an empty cell.
  [[nodiscard]] Ref<Tile> GetTileAt(GridPosition gridXY) const;
  [[nodiscard]] Vec2 GetCellWorldPosition(GridPosition gridXY) const;

  // The free tiles, as of the last update of their states.
  [[nodiscard]] std::vector<Ref<Tile>> ClickableTiles() const;
  // Reports the free, fully shown tile at that point. False when there is none. A selected tile's
  // margin counts only with `margins`.
  bool OnTouch(Vec2 touchPos, const OnTileTouched& onTileTouched, bool margins);
  [[nodiscard]] virtual std::vector<TileRecallTarget> GetRecallTargets(
      const LayerStack& stack) const;

  void SetDarkIntensity(float darkIntensity, bool updateTiles);
  void UpdateTileStates(const LayerStack& stack);

 private:
  void UpdateTileState(Tile& tile, const LayerStack& stack);
  void UpdateCoveredTileState(Tile& tile, const LayerStack& stack) const;

  int _layerNum = 1;
  bool _disableFullyCoveredTiles = true;
  Grid _dataGrid;
  std::vector<Ref<Tile>> _tiles;
  std::vector<GridPosition> _removedXYs;
  float _darkIntensity = Tile::DefaultDarkIntensity;
};

// The row under the board that takes recalled tiles. Nothing ever blocks them.
class TileRecallLayer final : public TileLayer {
 public:
  [[nodiscard]] std::vector<TileRecallTarget> GetRecallTargets(const LayerStack&) const override;
};

}  // namespace Game
