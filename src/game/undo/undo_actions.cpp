/*
 * Takes back a tile removal, a recall or a shuffle. Each action holds the record of one move, and
 * Execute first checks it with CanExecute against the present board and bar, so a record that no
 * longer fits returns false and changes nothing. The work itself goes through the recall animator,
 * the board's OnTileSelected event or the shuffle booster.
 */
#include "game/undo/undo_actions.h"

#include <algorithm>

#include "game/board/board_component.h"
#include "game/board/tile_recall_animator.h"
#include "game/boosters/booster_action_shuffle.h"
#include "game/game_components.h"
#include "game/tile_bar/tile_bar_component.h"

namespace Game {

bool UndoTileRemoveAction::IsExecutable(const GameComponents& components,
                                        const UndoTileRemovedData& undoData) {
  return static_cast<bool>(components.TileBar->GetLastUnmatchedTileWithIcon(undoData.IconData));
}

bool UndoTileRemoveAction::CanExecute(const GameComponents& components) const {
  return IsExecutable(components, _undoData) &&
         components.Board->IsCellVacant(_undoData.RecallTarget);
}

bool UndoTileRemoveAction::Execute(GameComponents& components) {
  if (!CanExecute(components)) return false;
  const auto tile = components.TileBar->GetLastUnmatchedTileWithIcon(_undoData.IconData);
  TileRecallAnimator::StartAnimations(components, {{tile, _undoData.RecallTarget}});
  return true;
}

bool UndoTileRecallAction::CanExecute(const GameComponents& components) const {
  const auto isOnBoard = [&](TileRecallTarget target) {
    const auto layer = components.Board->GetTileLayer(target.LayerNum);
    return layer && layer->GetTileAt(target.XY);
  };
  // One recalled tile still on the board is enough, so Execute has to skip the cells that are
  // empty.
  return !components.TileBar->IsTileBarFull(false) &&
         std::ranges::any_of(_undoData.RecallTargets, isOnBoard);
}

bool UndoTileRecallAction::Execute(GameComponents& components) {
  if (!CanExecute(components)) return false;
  const int countBefore = components.TileBar->GetElementCount();
  for (const TileRecallTarget target : _undoData.RecallTargets) {
    const auto layer = components.Board->GetTileLayer(target.LayerNum);
    if (const auto tile = layer->GetTileAt(target.XY)) {
      // The false keeps this selection from being recorded as a new move to undo.
      components.Board->OnTileSelected.Raise(*layer, *tile, false);
    }
  }
  // The event returns nothing, so the bar's count tells whether a tile went in: from 3 to 5 is a
  // success, 3 to 3 is not.
  return components.TileBar->GetElementCount() > countBefore;
}

bool UndoShuffleAction::CanExecute(const GameComponents& components) const {
  // On any other board the old icons would no longer add up to whole runs.
  const auto isAsShuffled = [&](const TwoWayTileIconMap& map) {
    const auto tile = components.Board->GetTileLayer(map.From.LayerNum)->GetTileAt(map.From.XY);
    // The cell comes from From and the icon from To: where the shuffle turned one icon into
    // another, the new one must still lie there.
    return tile && tile->IconData == map.To.IconData;
  };
  return std::ranges::all_of(_undoData.IconMaps, isAsShuffled) &&
         BoosterActionShuffle::CanExecute(components);
}

bool UndoShuffleAction::Execute(GameComponents& components) {
  if (!CanExecute(components)) return false;
  // Undoing is a shuffle with both ends of each map swapped. It is not recorded, or the next undo
  // would only bring the shuffle back.
  BoosterActionShuffle shuffle(_undoData.InvertedIconMap());
  shuffle.RecordUndo = false;
  return shuffle.Execute(components);
}

}  // namespace Game
