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

bool UndoTileRemoveAction::Execute(GameComponents& components) {
  const auto tile = components.TileBar->GetLastUnmatchedTileWithIcon(_undoData.IconData);
  if (!tile || !components.Board->IsCellVacant(_undoData.RecallTarget)) return false;
  TileRecallAnimator::StartAnimations(components, {{tile, _undoData.RecallTarget}});
  return true;
}

bool UndoTileRecallAction::Execute(GameComponents& components) {
  const int countBefore = components.TileBar->GetElementCount();
  for (const TileRecallTarget target : _undoData.RecallTargets) {
    const auto layer = components.Board->GetTileLayer(target.LayerNum);
    if (const auto tile = layer->GetTileAt(target.XY)) {
      components.Board->OnTileSelected.Raise(*layer, *tile, false);
    }
  }
  return components.TileBar->GetElementCount() > countBefore;
}

bool UndoShuffleAction::Execute(GameComponents& components) {
  // On any other board the old icons would no longer add up to whole runs.
  const auto isAsShuffled = [&](const TwoWayTileIconMap& map) {
    const auto tile = components.Board->GetTileLayer(map.From.LayerNum)->GetTileAt(map.From.XY);
    return tile && tile->IconData == map.To.IconData;
  };
  if (!std::ranges::all_of(_undoData.IconMaps, isAsShuffled)) return false;

  BoosterActionShuffle shuffle(_undoData.InvertedIconMap());
  shuffle.RecordUndo = false;
  return shuffle.Execute(components);
}

}  // namespace Game
