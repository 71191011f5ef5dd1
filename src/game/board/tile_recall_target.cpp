/*
 * Compares recall targets by where their cells lie in the world, because equal columns of
 * different layers can be half a cell apart.
 */
#include "game/board/tile_recall_target.h"

#include <algorithm>

#include "game/board/board_component.h"

namespace Game {

TileRecallTarget TileRecallTarget::FindLeftMostTarget(
    const BoardComponent& board, const std::vector<TileRecallTarget>& recallTargets) {
  // `std::ranges::min` must not be given an empty range.
  if (recallTargets.empty()) return {};
  return std::ranges::min(recallTargets, {}, [&](const TileRecallTarget& target) {
    return board.GetTileLayer(target.LayerNum)->GetCellWorldPosition(target.XY).x;
  });
}

std::string TileRecallTarget::ToString() const {
  return fmt::format("LayerNum: {}, X: {}, Y: {}", LayerNum, XY.x, XY.y);
}

}  // namespace Game
