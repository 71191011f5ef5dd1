#pragma once

#include <functional>
#include <vector>

#include "game/board/board_config.h"
#include "game/board/tile_icon_map.h"
#include "game/board/tile_layer.h"
#include "game/board/tile_selection_manager.h"

namespace Game {

struct IconDeckConfig;

// The stack of tile layers: builds it, fits it to the screen and turns taps into selected tiles.
class BoardComponent : public Component {
 public:
  // With the tile's layer, and whether the move belongs in the undo history.
  Event<TileLayer&, Tile&, bool> OnTileSelected;
  // The tiles have appeared.
  Event<> OnBoardReady;
  // A shuffle has ended, or the last returning tile has landed.
  Event<> OnSettled;

  // The board must be empty.
  void Initialize(const BoardConfig& boardConfig, const IconDeckConfig& iconDeckConfig);
  // Also ends a shuffle or recall, without OnSettled.
  void Reset();
  void AlignToRectTransform(const Node& rectangle);
  void AnimateIn();
  void AnimateOut(std::function<void()> onComplete);
  // Works out which tiles are free, darkened and hidden.
  void UpdateLayerStates();

  // Without the recall row and without returning tiles.
  [[nodiscard]] int GetTotalTileCount() const;
  // Layer 0 is the recall row. Null when there is no such layer.
  [[nodiscard]] Ref<TileLayer> GetTileLayer(int layerNum) const;
  // The recall row, if there is one, and then the layers from the top down.
  [[nodiscard]] std::vector<Ref<TileLayer>> GetAllLayers() const;
  // Logs an error and gives the origin when there is no such tile.
  [[nodiscard]] Vec2 GetTilePosition(int layerNum, GridPosition xy) const;

  // Switched on, and neither shuffling nor waiting for returning tiles.
  [[nodiscard]] bool InputEnabled() const { return _inputAllowed && IsSettled(); }
  // GameComponents calls this; everything else asks it for a hold.
  void ToggleInput(bool inputEnabled);
  [[nodiscard]] bool IsSettled() const { return _shuffles == 0 && _returningTiles.empty(); }

  [[nodiscard]] std::vector<TwoWayTileIconMap> GenerateShuffleMaps() const;
  void BeginShuffle();
  void EndShuffle();

  // The recall row's first, then those of the layers from the bottom up.
  [[nodiscard]] std::vector<TileRecallTarget> GetRecallTargets() const;
  // No tile stands there or is on its way there.
  [[nodiscard]] bool IsCellVacant(TileRecallTarget cell) const;
  // A tile belongs to the board from the moment it sets off; see TileRecallAnimator.
  void ExpectReturningTile(Tile& tile, TileRecallTarget target);
  void LandReturningTile(Tile& tile);
  [[nodiscard]] int GetReturningTileCount() const {
    return static_cast<int>(_returningTiles.size());
  }

  void Describe(Fields& fields) override { VX_FIELDS(fields, _layersContainer); }

 protected:
  void Update() override { CheckInput(); }

 private:
  struct ReturningTile {
    Ref<Game::Tile> Tile;
    TileRecallTarget Target;
  };

  Ref<TileLayer> CreateLayer(const Prefab& prefab, Grid grid, int layerNum);
  [[nodiscard]] bool ShouldCreateRecallLayer() const;
  void CreateTileRecallLayer();
  void UpdateContentBounds(float paddingBelow);
  void ResetTransforms();
  [[nodiscard]] LayerStack GetLayerStack() const;
  void CheckSettled();
  void CheckInput();
  void OnTouch(Vec2 point);
  void OnTileTouched(TileLayer& layer, Tile& tile);

  Ref<Node> _layersContainer;
  BoardConfig _config;
  std::vector<Ref<TileLayer>> _tileLayers;
  Ref<TileLayer> _recallLayer;
  // Within the layer container.
  Rect _contentBounds;
  TileSelectionManager _selectionManager;
  std::vector<ReturningTile> _returningTiles;
  int _shuffles = 0;
  bool _inputAllowed = false;
};

}  // namespace Game
