/*
 * Keeps the tiles of one layer in step with its grid: `InsertTile` and `RemoveTile` change the
 * sorted tile list, the grid and the list of vacated cells together. The grids of all layers, as a
 * `LayerStack`, then decide which tiles are blocked or covered. Those results are stored in the
 * tiles, so touches follow the last `UpdateTileStates` and not the grids themselves.
 */
#include "game/board/tile_layer.h"

#include <algorithm>

#include "game/board/layer_stack.h"
#include "game/difficulty/icon_deck.h"
#include "game/tiles/tile_timeline_animator.h"
#include "utils/generic_object_pool.h"
#include "utils/list_util.h"

namespace Game {
namespace {

namespace Utils = Quillbay::Utils;
using TilePool = Utils::GenericObjectPool<Tile>;

GridPosition CellOf(const Ref<Tile>& tile) { return tile->GridXY; }

}  // namespace

void TileLayer::Initialize(const TileLayerConfig& config) {
  _layerNum = config.LayerNum;
  _disableFullyCoveredTiles = config.DisableFullyCoveredTiles;
  // The grid must be in place before the first insertion, which takes the column count from it for
  // the sorting index.
  _dataGrid = config.DataGrid;
  for (const GridPosition xy : _dataGrid.OccupiedCells()) {
    InsertTile(*TilePool::GetPool().GetObject(), xy);
  }
}

void TileLayer::AssignIconsToAllTiles(IconDeck& deck) {
  for (const auto& tile : _tiles) tile->SetIcon(deck.GetNextIcon());
}

void TileLayer::ReturnTilesToPool() {
  // The exchange empties `_tiles` before the first tile goes back, so the layer holds no tile that
  // the pool already owns.
  for (const auto& tile : std::exchange(_tiles, {})) {
    _dataGrid.Set(tile->GridXY, 0);
    TilePool::GetPool().ReturnObject(tile);
  }
}

void TileLayer::InsertTile(Tile& tile, GridPosition gridXY) {
  tile.GetNode().SetParent(GetNode(), Keep::Local);
  tile.GetNode().Scale = tile.IntialScale;
  tile.TimelineAnimator->Reset();
  tile.SetTileGridPosition(gridXY);
  // Row by row: with 8 columns, the cell x 3, y 2 gets index 2 * 8 + 3 = 19.
  tile.SetSortingIndex(gridXY.y * _dataGrid.Cols() + gridXY.x, true, false);
  tile.AddShadow(false);

  _dataGrid.Set(gridXY, 1);
  // The binary search relies on `_tiles` being sorted already, so tiles may only be added at the
  // place it finds.
  _tiles.insert(std::ranges::upper_bound(_tiles, gridXY, CompareTileLayerOder, CellOf), tile);
  // A cell that is filled again must no longer be offered as a recall target.
  std::erase(_removedXYs, gridXY);
}

void TileLayer::RemoveTile(Tile& tile, bool deactivate, bool trackRemoval) {
  // A tile of another layer is left untouched. Otherwise its cell would be cleared in this grid,
  // where a different tile may stand.
  if (std::erase(_tiles, Ref<Tile>(tile)) == 0) return;
  _dataGrid.Set(tile.GridXY, 0);
  if (deactivate) tile.GetNode().SetActive(false);
  if (trackRemoval) _removedXYs.push_back(tile.GridXY);
  tile.RemoveShadow(true);
}

Ref<Tile> TileLayer::GetTileAt(GridPosition gridXY) const {
  const auto found = std::ranges::find(_tiles, gridXY, CellOf);
  return found == _tiles.end() ? nullptr : *found;
}

Vec2 TileLayer::GetCellWorldPosition(GridPosition gridXY) const {
  return GetNode().WorldTransform().Apply(Tile::GetTileLocalPos(gridXY));
}

std::vector<Ref<Tile>> TileLayer::ClickableTiles() const {
  auto tiles = _tiles;
  std::erase_if(tiles, [](const auto& tile) { return tile->Blocked; });
  return tiles;
}

bool TileLayer::OnTouch(Vec2 touchPos, const OnTileTouched& onTileTouched, bool margins) {
  // The loop runs over a copy, so the callback may remove the tile from this layer.
  for (const auto& tile : ClickableTiles()) {
    if (!tile->IsFullyVisible() || !tile->ContainsPoint(touchPos, margins)) continue;
    onTileTouched(*this, *tile);
    return true;
  }
  return false;
}

std::vector<TileRecallTarget> TileLayer::GetRecallTargets(const LayerStack& stack) const {
  std::vector<TileRecallTarget> targets;
  for (const GridPosition xy : _removedXYs) {
    // Only the layer directly above is asked, so a target may still lie under a tile of a higher
    // one. For layer 1 there is nothing to ask and the answer is false.
    if (!stack.IsBlockingTileBelow(_layerNum - 1, xy, false) &&
        stack.IsTileOnSolidFooting(_layerNum, xy)) {
      targets.push_back({_layerNum, xy});
    }
  }
  return Utils::ListUtil::Shuffle(targets);
}

// Without `updateTiles` the value is only stored, and reaches the tiles at the next
// `UpdateTileStates`.
void TileLayer::SetDarkIntensity(float darkIntensity, bool updateTiles) {
  _darkIntensity = darkIntensity;
  if (!updateTiles) return;
  for (const auto& tile : _tiles) tile->SetDarkIntensity(darkIntensity);
}

void TileLayer::UpdateTileStates(const LayerStack& stack) {
  for (const auto& tile : _tiles) UpdateTileState(*tile, stack);
}

void TileLayer::UpdateTileState(Tile& tile, const LayerStack& stack) {
  tile.Blocked = stack.IsBlocked(_layerNum, tile.GridXY);
  tile.SetDarkIntensity(_darkIntensity);
  if (_disableFullyCoveredTiles) UpdateCoveredTileState(tile, stack);
}

void TileLayer::UpdateCoveredTileState(Tile& tile, const LayerStack& stack) const {
  const bool covered = stack.IsFullyCoveringTileBelow(_layerNum - 1, tile.GridXY);
  // Equal values mean a mismatch: the tile is covered but still active, or uncovered but inactive.
  // In the other two cases nothing has to change.
  if (covered == tile.GetNode().IsActive()) tile.SetCoveredState(covered);
}

// Reads the vacant cells straight from the grid instead of from tracked removals, so cells that
// never held a tile count too. The order is that of the grid, not shuffled.
std::vector<TileRecallTarget> TileRecallLayer::GetRecallTargets(const LayerStack&) const {
  std::vector<TileRecallTarget> targets;
  GetGrid().ForEachElement([&](GridPosition xy, int value) {
    if (value == 0) targets.push_back({GetLayerNum(), xy});
  });
  return targets;
}

}  // namespace Game
