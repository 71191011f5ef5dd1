/*
 * Moves tiles from the bar to board cells: each is announced to the board, taken out of the bar
 * and sent flying, and its landing is reported back to the board. All flights start in the same
 * call and last equally long.
 */
#include "game/board/tile_recall_animator.h"

#include "game/board/board_component.h"
#include "game/game_components.h"
#include "game/tile_bar/tile_bar_component.h"
#include "game/tiles/tile_timeline_animator.h"

namespace Game::TileRecallAnimator {
namespace {

constexpr Seconds s_duration = 0.35s;

void Fly(Ref<BoardComponent> board, Tile& tile, TileRecallTarget target) {
  Node& node = tile.GetNode();
  const auto layer = board->GetTileLayer(target.LayerNum);
  // The tile still hangs under its old parent, so the layer's world scale is divided by that
  // parent's. With a layer at 2 and a parent at 1, it grows to twice its initial scale.
  const Vec2 scale = tile.IntialScale * layer->GetNode().WorldScale() / node.Parent()->WorldScale();

  tile.TimelineAnimator->Reset();
  // Must come before the new tweens, or it would cancel them as well.
  Tween::CancelAll(node);
  Tween::Scale(node, scale, s_duration).Eased(Ease::OutQuad);
  // The tile is captured by reference and has to outlive the flight.
  Tween::Move(node, layer->GetCellWorldPosition(target.XY), s_duration)
      .Eased(Ease::OutQuad)
      .OnComplete([board, &tile] { board->LandReturningTile(tile); });
}

}  // namespace

void StartAnimations(GameComponents& components,
                     const std::vector<AnimationConfig>& sequenceConfigs) {
  for (const auto& [tile, target] : sequenceConfigs) {
    components.Board->ExpectReturningTile(*tile, target);
    components.TileBar->RemoveElement(*tile, false);
    Fly(components.Board, *tile, target);
  }
}

}  // namespace Game::TileRecallAnimator
