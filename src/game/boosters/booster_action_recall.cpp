/*
 * Pairs tiles from the bar with vacant cells of the board and hands the pairs to the animator.
 * Clearing the bar is the same run with the limit lifted and without an undo record.
 */
#include "game/boosters/booster_action_recall.h"

#include <algorithm>

#include "data/play_sound.h"
#include "game/board/board_component.h"
#include "game/board/tile_recall_animator.h"
#include "game/game_components.h"
#include "game/tile_bar/tile_bar_component.h"

namespace Game {

bool BoosterActionRecall::CanExecute(const GameComponents& components) {
  return !components.TileBar->GetTilesForRecall(s_recallLimit, false).empty();
}

bool BoosterActionRecall::WouldMoveTiles(const GameComponents& components) {
  return CanExecute(components) && !components.Board->GetRecallTargets().empty();
}

bool BoosterActionRecall::Execute(GameComponents& components) {
  auto targets = components.Board->GetRecallTargets();
  // There can be no more tiles than cells. With a limit of 3 but only two targets, at most two
  // tiles are asked for.
  const int limit = std::min(RecallLimit, static_cast<int>(targets.size()));
  const auto tiles = components.TileBar->GetTilesForRecall(limit, true);
  if (tiles.empty()) return false;

  // Keeps the first targets, one per tile: three tiles and five targets leave three. The undo
  // record needs this list now, because the loop below empties it.
  targets.resize(tiles.size());
  if (RecordUndo) components.UndoManager.RecordTileRecallUndo(targets);

  std::vector<TileRecallAnimator::AnimationConfig> flights;
  for (const auto& tile : tiles) {
    const auto target = TileRecallTarget::FindLeftMostTarget(*components.Board, targets);
    // A used cell is struck out, so the next tile gets the left-most of the rest and the tiles
    // keep their order from left to right.
    std::erase(targets, target);
    flights.push_back({tile, target});
  }
  TileRecallAnimator::StartAnimations(components, flights);
  PlaySound(Data::AudioClipIDs::FX_RECALL);
  return true;
}

bool BoosterActionClearTileBar::Execute(GameComponents& components) {
  // This is the constant of this class, which hides the base's 3. The number of targets then
  // becomes the real limit.
  RecallLimit = s_recallLimit;
  RecordUndo = false;
  components.UndoManager.Clear();
  return BoosterActionRecall::Execute(components);
}

}  // namespace Game
