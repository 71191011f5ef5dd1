/*
 * Keeps the player's moves on a stack of variants and takes them back from the top. The Record
 * methods push the data of one move. UndoLastAction prunes the stack, pops the top, wraps it in
 * the matching IUndoAction and executes it, while CanUndoLastAction runs the same checks on a
 * copy. Both refuse while tiles are being removed or the board is unsettled.
 */
#include "game/undo/undo_manager.h"

#include <algorithm>

#include "game/board/board_component.h"
#include "game/game_components.h"
#include "game/tile_bar/tile_bar_component.h"
#include "game/undo/undo_actions.h"

namespace Game {
namespace {

// Serves as the projection for the search in TruncateHistoryAfterAction, so each alternative of
// UndoData needs an ActionType.
UndoActionType TypeOf(const UndoData& undoData) {
  return std::visit([](const auto& data) { return data.ActionType; }, undoData);
}

// Nothing may be taken back while the bar or the board is on the move.
bool IsUndoPossible(const GameComponents& components) {
  return !components.TileBar->AreTilesBeingRemoved() && components.Board->IsSettled();
}

}  // namespace

void UndoManager::RecordTileRemovedUndo(const TileLayer& layer, const Tile& tile) {
  AddUndoData(UndoTileRemovedData{{layer.GetLayerNum(), tile.GridXY}, tile.IconData});
}

void UndoManager::RecordTileRecallUndo(std::vector<TileRecallTarget> recallTargets) {
  AddUndoData(UndoTileRecallData{std::move(recallTargets)});
}

void UndoManager::RecordShuffleUndo(std::vector<TwoWayTileIconMap> iconMaps) {
  AddUndoData(UndoShuffleData{std::move(iconMaps)});
}

std::optional<UndoData> UndoManager::GetLastUndoData() {
  if (_undoStack.empty()) return std::nullopt;
  UndoData last = std::move(_undoStack.back());
  _undoStack.pop_back();
  return last;
}

bool UndoManager::UndoLastAction(GameComponents& components) {
  if (!IsUndoPossible(components)) return false;
  ValidateStack(components);
  // The move leaves the stack before it is executed, so one whose Execute fails is not tried
  // again.
  const auto last = GetLastUndoData();
  if (!last || !GetUndoAction(*last)->Execute(components)) return false;
  // Execute may have altered what IsExecutable looks at, so the tap now on top is tested again.
  ValidateStack(components);
  return true;
}

bool UndoManager::CanUndoLastAction(const GameComponents& components) const {
  if (!IsUndoPossible(components)) return false;
  // ValidateStack pops entries, so it works on a copy to keep this method const.
  UndoManager validated = *this;
  validated.ValidateStack(components);
  return !validated._undoStack.empty() &&
         GetUndoAction(validated._undoStack.back())->CanExecute(components);
}

void UndoManager::ValidateStack(const GameComponents& components) {
  while (!_undoStack.empty()) {
    const auto* tap = std::get_if<UndoTileRemovedData>(&_undoStack.back());
    // Only taps are tested here. A recall or a shuffle on top ends the pruning, whatever lies
    // below it.
    if (!tap || UndoTileRemoveAction::IsExecutable(components, *tap)) return;
    _undoStack.pop_back();
    TruncateHistoryAfterAction(UndoActionType::SHUFFLE);
  }
}

void UndoManager::TruncateHistoryAfterAction(UndoActionType actionType) {
  // The base of a reverse iterator points one past the element found, so the erased range includes
  // the match. With tap A, shuffle, tap B on the stack, truncating at SHUFFLE leaves only tap B.
  // Without a match base is begin and nothing is erased.
  const auto latest = std::ranges::find(_undoStack.rbegin(), _undoStack.rend(), actionType, TypeOf);
  _undoStack.erase(_undoStack.begin(), latest.base());
}

std::unique_ptr<IUndoAction> UndoManager::GetUndoAction(const UndoData& undoData) {
  if (const auto* tap = std::get_if<UndoTileRemovedData>(&undoData)) {
    return std::make_unique<UndoTileRemoveAction>(*tap);
  }
  if (const auto* recall = std::get_if<UndoTileRecallData>(&undoData)) {
    return std::make_unique<UndoTileRecallAction>(*recall);
  }
  // The last case has no test of its own: std::get throws if UndoData gains an alternative that is
  // not handled above.
  return std::make_unique<UndoShuffleAction>(std::get<UndoShuffleData>(undoData));
}

}  // namespace Game
