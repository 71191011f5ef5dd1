#pragma once

#include <memory>
#include <optional>

#include "game/undo/undo_data.h"

namespace Game {

class GameComponents;
class IUndoAction;
class Tile;
class TileLayer;

// The moves of the current board, the latest on top.
class UndoManager {
 public:
  void RecordTileRemovedUndo(const TileLayer& layer, const Tile& tile);
  void RecordTileRecallUndo(std::vector<TileRecallTarget> recallTargets);
  void RecordShuffleUndo(std::vector<TwoWayTileIconMap> iconMaps);
  void AddUndoData(UndoData undoData) { _undoStack.push_back(std::move(undoData)); }

  // Takes it off the stack.
  std::optional<UndoData> GetLastUndoData();
  [[nodiscard]] int GetUndoCount() const { return static_cast<int>(_undoStack.size()); }
  void Clear() { _undoStack.clear(); }

  // False when nothing has changed. A move that turns out to be beyond undoing is dropped.
  bool UndoLastAction(GameComponents& components);
  // Whether UndoLastAction would change anything now. Changes nothing itself.
  [[nodiscard]] bool CanUndoLastAction(const GameComponents& components) const;
  // Drops the latest taps whose tiles have matched, and with them any shuffle that dealt those.
  void ValidateStack(const GameComponents& components);
  // Drops the latest move of that type and everything older.
  void TruncateHistoryAfterAction(UndoActionType actionType);

  [[nodiscard]] static std::unique_ptr<IUndoAction> GetUndoAction(const UndoData& undoData);

 private:
  std::vector<UndoData> _undoStack;
};

}  // namespace Game
