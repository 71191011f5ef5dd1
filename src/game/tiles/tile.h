#pragma once

#include "engine/prelude.h"
#include "game/board/grid.h"
#include "game/difficulty/icon_data.h"
#include "game/tiles/tile_shadow.h"

namespace Engine {
class SortingGroup;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class DarknessController;
class TileTimelineAnimator;

struct TileOptions {
  bool Shadows = false;
};

// One picture piece: pooled, on the board or in the bar. Going back to the pool cancels its tweens
// and clip callbacks, but a Ref to it stays valid and will later name a tile of another board.
class Tile : public Component {
 public:
  static constexpr float TileWidth = 1.26f;
  static constexpr float TileHeight = 1.28f;
  static constexpr Vec2 s_size{TileWidth, TileHeight};
  // How much lower each layer sits than the one above it, in tiles and in world units.
  static constexpr float s_overlapY = 0.07f;
  static constexpr float OverlapHeight = TileHeight * s_overlapY;
  static constexpr float DefaultDarkIntensity = 0.33f;

  TileOptions Options;
  bool Blocked = false;
  bool Selected = false;
  GridPosition GridXY;
  Game::IconData IconData;
  Vec2 IntialScale{1};

  // Holds the icon and the background.
  Ref<Node> Body;
  Ref<Engine::SpriteRenderer> Icon;
  Ref<Engine::SpriteRenderer> Background;
  Sprite BackgroundSprite;
  Ref<Node> ShredsEmitter;
  Ref<TileShadow> Shadow;
  Ref<DarknessController> DarkController;
  Ref<TileTimelineAnimator> TimelineAnimator;

  // The centre of a cell, from its layer's top left corner.
  [[nodiscard]] static Vec2 GetTileLocalPos(GridPosition gridXY);
  void SetTileGridPosition(GridPosition gridXY);

  void Initialize(TileOptions options);
  void SetIcon(Game::IconData iconData);
  void UpdateSelectState(bool selectState);
  void SetSortingIndex(int index, bool setDefault, bool sortAtRoot);

  void UpdateBlockedState(bool isBlocked, bool force);
  // The darkness it takes while it is blocked.
  void SetDarkIntensity(float darkIntensity);
  void UpdateDarkenEffect(bool instant);
  void SetCoveredState(bool isCovered);
  [[nodiscard]] bool IsFullyVisible() const;
  // A selected tile is more forgiving, unless `margin` is off.
  [[nodiscard]] bool ContainsPoint(Vec2 worldPos, bool margin = true) const;

  void AddShadow(bool fadeIn, Seconds fadeInDelay = 0s,
                 Seconds duration = TileShadow::FadeInDuration);
  void RemoveShadow(bool fadeOut, Seconds fadeOutDelay = 0s,
                    Seconds duration = TileShadow::FadeOutDuration);

  void Reset();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  Ref<Engine::SortingGroup> _sortingGroup;
  float _darkIntensity = DefaultDarkIntensity;
  int _defaultSortIndex = 0;
};

}  // namespace Game
