#pragma once

#include "game/undo/undo_data.h"

namespace Game {

class GameComponents;

class IUndoAction {
 public:
  virtual ~IUndoAction() = default;
  // Whether Execute would change anything now.
  [[nodiscard]] virtual bool CanExecute(const GameComponents& components) const = 0;
  // False when nothing has changed.
  virtual bool Execute(GameComponents& components) = 0;
};

// Flies a tile with the recorded icon back to its cell, unless another tile has taken that.
class UndoTileRemoveAction final : public IUndoAction {
 public:
  explicit UndoTileRemoveAction(UndoTileRemovedData undoData) : _undoData(std::move(undoData)) {}

  [[nodiscard]] static bool IsExecutable(const GameComponents& components,
                                         const UndoTileRemovedData& undoData);
  [[nodiscard]] bool CanExecute(const GameComponents& components) const override;
  bool Execute(GameComponents& components) override;

 private:
  UndoTileRemovedData _undoData;
};

// Sends the recalled tiles to the bar again, as far as it takes them.
class UndoTileRecallAction final : public IUndoAction {
 public:
  explicit UndoTileRecallAction(UndoTileRecallData undoData) : _undoData(std::move(undoData)) {}

  [[nodiscard]] bool CanExecute(const GameComponents& components) const override;
  bool Execute(GameComponents& components) override;

 private:
  UndoTileRecallData _undoData;
};

// Gives the tiles their earlier icons, provided that they still lie as the shuffle left them.
class UndoShuffleAction final : public IUndoAction {
 public:
  explicit UndoShuffleAction(UndoShuffleData undoData) : _undoData(std::move(undoData)) {}

  [[nodiscard]] bool CanExecute(const GameComponents& components) const override;
  bool Execute(GameComponents& components) override;

 private:
  UndoShuffleData _undoData;
};

}  // namespace Game
