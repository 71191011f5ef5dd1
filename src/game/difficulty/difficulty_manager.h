#pragma once

#include <vector>

#include "data/difficulty_adjustments.h"
#include "game/board/board_config.h"
#include "game/difficulty/icon_deck.h"

namespace Game {

// Counts the boards of a run and looks each one up in the theme's difficulty table.
class DifficultyManager : public Component {
 public:
  struct BoardInputs {
    BoardConfig Board;
    IconDeckConfig IconDeck;
    unsigned MaxTileBarSlots = 0;
  };

  void SetDifficultyAdjustments(std::vector<Data::DifficultyAdjustment> steps);
  // A step holds from its own board until the next step's.
  [[nodiscard]] Data::DifficultyAdjustment GetAdjustmentsForBoardIndex(int boardIndex) const;
  // For the current board.
  [[nodiscard]] BoardInputs GetDifficultyAdjustments(std::vector<Sprite> iconSprites,
                                                     int matchLength) const;

  [[nodiscard]] int BoardIndex() const { return _boardIndex; }
  void SetNextBoardIndex() { ++_boardIndex; }
  void ResetBoardIndex() { _boardIndex = 0; }

  void Describe(Fields& fields) override { VX_FIELDS(fields, _defaultBoardConfig); }

 private:
  Asset<BoardConfig> _defaultBoardConfig = std::make_shared<BoardConfig>();
  std::vector<Data::DifficultyAdjustment> _difficultyAdjustments;
  int _boardIndex = 0;
};

}  // namespace Game
