/*
 * Shuffles in two flights per tile: all gather at the board's centre, swap icons while these are
 * faded out, and fly back to their own cells. Only icons change places, so the layers and their
 * grids stay as they are. The board is told of the start and the end once per tile, and the two
 * calls must stay paired.
 */
#include "game/boosters/booster_action_shuffle.h"

#include "data/play_sound.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/board/board_component.h"
#include "game/game_components.h"

namespace Game {
namespace {

// A single tile has no other to trade icons with.
constexpr int s_minTileCount = 2;
constexpr Seconds s_movementDuration = 0.33s;
constexpr Seconds s_alphaDuration = 0.1s;
constexpr float s_maxRotation = 360;
constexpr Seconds s_firstPhaseDelay = 0.25s;
constexpr Seconds s_secondPhaseDelay = 0.1s;
constexpr Seconds s_shadowFadeOutDuration = 0.025s;

// Within the tile's layer, so that it stays true to a board that is resized meanwhile.
Tween Whirl(Tile& tile, Vec2 position, float rotation, Seconds delay) {
  // Turn and move share delay and duration, so the completion of the returned move also marks the
  // end of the turn.
  Tween::Rotate(tile.GetNode(), rotation, s_movementDuration).Eased(Ease::OutQuad).After(delay);
  return Tween::MoveLocal(tile.GetNode(), position, s_movementDuration)
      .Eased(Ease::OutQuad)
      .After(delay);
}

void FlyBack(Ref<BoardComponent> board, Tile& tile) {
  // The icon is back after 0.1 + 0.1 = 0.2 s, well before the tile lands at 0.43 s.
  Tween::Fade(*tile.Icon, 1, s_alphaDuration).After(s_secondPhaseDelay);
  Whirl(tile, Tile::GetTileLocalPos(tile.GridXY), 0, s_secondPhaseDelay).OnComplete([board, &tile] {
    // The shadow returns only once the tile lies in its cell again.
    tile.AddShadow(true);
    board->EndShuffle();
  });
}

void FlyToCenter(Ref<BoardComponent> board, Tile& tile, Vec2 center, const IconData& newIcon) {
  board->BeginShuffle();
  tile.RemoveShadow(true, s_firstPhaseDelay, s_shadowFadeOutDuration);
  // Starts at 0.25 + 0.33 - 0.1 = 0.48 s and ends at 0.58 s, just as the tile arrives, so the icon
  // is invisible when it is replaced.
  Tween::Fade(*tile.Icon, 0, s_alphaDuration)
      .After(s_firstPhaseDelay + s_movementDuration - s_alphaDuration);
  // The tween moves in the parent's space, so the world position of the centre is converted for
  // each tile's own layer.
  const Vec2 position = tile.GetNode().Parent()->WorldTransform().Inverse().Apply(center);
  // The icon is captured by value, because the action that owns the maps can be gone before the
  // flight ends.
  Whirl(tile, position, s_maxRotation, s_firstPhaseDelay).OnComplete([board, &tile, newIcon] {
    tile.SetIcon(newIcon);
    FlyBack(board, tile);
  });
}

}  // namespace

bool BoosterActionShuffle::CanExecute(const GameComponents& components) {
  return components.Board->GetTotalTileCount() >= s_minTileCount;
}

bool BoosterActionShuffle::Execute(GameComponents& components) {
  // A second shuffle would deal icons that the first has yet to hand out.
  if (!CanExecute(components) || !components.Board->IsSettled()) return false;
  if (RecordUndo) components.UndoManager.RecordShuffleUndo(_iconMaps);

  const Vec2 center = components.Transforms.Board->WorldPosition();
  for (const auto& [from, to] : _iconMaps) {
    // A map whose cell holds no tile is skipped.
    if (const auto tile = components.Board->GetTileLayer(from.LayerNum)->GetTileAt(from.XY)) {
      FlyToCenter(components.Board, *tile, center, to.IconData);
    }
  }
  PlaySound(Data::AudioClipIDs::FX_SHUFFLE);
  return true;
}

}  // namespace Game
