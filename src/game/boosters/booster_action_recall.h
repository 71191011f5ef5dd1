#pragma once

#include <limits>

#include "game/boosters/booster_action.h"

namespace Game {

// Sends the right-most resting tiles of the bar back to the board, in their order. Those for which
// there is no cell stay.
class BoosterActionRecall : public IBoosterActionUndoable, public IBoosterAction {
 public:
  static constexpr int s_recallLimit = 3;

  int RecallLimit = s_recallLimit;

  [[nodiscard]] static bool CanExecute(const GameComponents& components);
  // There is also a cell for a tile to go to.
  [[nodiscard]] static bool WouldMoveTiles(const GameComponents& components);
  bool Execute(GameComponents& components) override;
};

// Recalls every resting tile, and ends the undo history.
class BoosterActionClearTileBar final : public BoosterActionRecall {
 public:
  static constexpr int s_recallLimit = std::numeric_limits<int>::max();

  [[nodiscard]] static bool CanExecute(const GameComponents&) { return true; }
  bool Execute(GameComponents& components) override;
};

}  // namespace Game
