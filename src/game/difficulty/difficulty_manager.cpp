/*
 * Keeps the theme's difficulty steps in board order and merges the one in force into the inputs
 * for the current board.
 */
#include "game/difficulty/difficulty_manager.h"

#include <algorithm>

namespace Game {

using Data::DifficultyAdjustment;

void DifficultyManager::SetDifficultyAdjustments(std::vector<DifficultyAdjustment> steps) {
  // Stable, so of two steps for the same board the later in the table wins the lookup.
  std::ranges::stable_sort(steps, {}, &DifficultyAdjustment::BoardIndex);
  _difficultyAdjustments = std::move(steps);
}

DifficultyAdjustment DifficultyManager::GetAdjustmentsForBoardIndex(int boardIndex) const {
  DifficultyAdjustment found;
  for (const DifficultyAdjustment& step : _difficultyAdjustments) {
    // With steps at 0, 3 and 7, board 5 gets step 3. A board before the first step gets a default
    // DifficultyAdjustment.
    if (step.BoardIndex <= boardIndex) found = step;
  }
  return found;
}

DifficultyManager::BoardInputs DifficultyManager::GetDifficultyAdjustments(
    std::vector<Sprite> iconSprites, int matchLength) const {
  const DifficultyAdjustment step = GetAdjustmentsForBoardIndex(_boardIndex);
  const IconDeckConfig deck{.IconSprites = std::move(iconSprites), .MatchLength = matchLength};
  return {_defaultBoardConfig->MergeWithDifficultyAdjustment(step),
          deck.MergeWithDifficultyAdjustment(step), static_cast<unsigned>(step.MaxTileBarSlots)};
}

}  // namespace Game
