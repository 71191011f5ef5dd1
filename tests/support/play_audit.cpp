/*
 * Watches a game in play and fails the test when tiles get lost or doubled, or when a booster is
 * charged without effect. _unmatched is the ledger: it is filled when a board is ready, lowered by
 * each match, and compared with the tiles that are really there. Charges arrive through events and
 * are judged against what Remember last noted. Check counts its calls as frames and notes the
 * state anew at its end.
 */
#include "support/play_audit.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "data/user_resource_change_broadcaster.h"
#include "engine/scene/scenes.h"
#include "game/board/board_component.h"
#include "game/boosters/booster_action_manager.h"
#include "game/popups/game_popup_manager.h"
#include "game/tile_bar/tile_bar_component.h"
#include "meta/cheats/cheat_input.h"
#include "support/player_record.h"

namespace Testing {

using Data::BoosterType;
using Broadcaster = Data::UserResourceChangeBroadcaster;

PlayAudit::PlayAudit(Game::GameComponents& parts)
    : _parts(parts), _main(parts.GetNode().Get<Game::GameMain>()), _record(Record()) {
  parts.Board->OnBoardReady.Add(this, [this] {
    _hasSeenABoard = true;
    _unmatched = CountPictures();
  });
  parts.TileBar->OnMatchMade.Add(this, [this](const Game::TileBarMatchData& match) {
    for (const auto& element : match.Elements) --_unmatched[element->Icon().Name];
  });
  // A booster is paid for with coins or from the stock, and both ways lead to
  // ExpectActionHappened.
  Game::BoosterActionManager::BoosterPurchaseWithCoins().Add(
      this, [this](BoosterType type, std::uint32_t) { ExpectActionHappened(type); });
  Broadcaster::OnResouceChanged().Add(this, [this](Data::ResourceChangeType resource, bool) {
    if (const auto type = Broadcaster::BoosterOf(resource)) OnStockChanged(*type);
  });
  // Gives a charge that comes before the first Check something to be compared with.
  Remember();
}

void PlayAudit::Check() {
  const bool isInPlay = !_parts->IsHeld(Game::PlayHold::BoardChange) && !_parts->IsRunEnding();
  if (_hasSeenABoard && isInPlay) CheckTiles();

  // Returning tiles show that the clearing has come, which settles the debt. Until then it may
  // stay open only while a popup is active.
  if (_parts->Board->GetReturningTileCount() > 0) _clearingOwed = false;
  EXPECT_FALSE(_clearingOwed && !_parts->PopupManager->HasActivePopups())
      << "a clearing was paid for and never came";
  // Any call that finds space resets the count, so two full ones in a row pass and the third
  // fails.
  _framesStuck = _main->IsOutOfSpace() ? _framesStuck + 1 : 0;
  EXPECT_LT(_framesStuck, 3) << "a full bar is offered no rescue";
  Remember();
}

void PlayAudit::CheckTiles() {
  const Game::BoardComponent& board = *_parts->Board;
  const auto recallRow = board.GetTileLayer(0);
  const std::tuple census(board.GetTotalTileCount(), board.GetReturningTileCount(),
                          recallRow ? static_cast<int>(recallRow->GetTiles().size()) : 0,
                          _parts->TileBar->GetElementCount(), board.IsSettled());
  // The full count is skipped while these figures are the same as at the last call.
  if (std::exchange(_census, census) == census) return;

  // CountPictures has no entries of zero, so those left by matches would spoil the comparison of
  // the maps below.
  std::erase_if(_unmatched, [](const auto& entry) { return entry.second == 0; });
  const PictureCounts counts = CountPictures();
  // What the ledger holds must be either found or returning: 30 unmatched, less 3 returning and 27
  // found, leaves 0.
  int missing = -board.GetReturningTileCount();
  for (const auto& [icon, count] : _unmatched) {
    EXPECT_EQ(count % 3, 0) << icon;
    missing += count;
  }
  for (const auto& [icon, count] : counts) missing -= count;
  EXPECT_EQ(missing, 0);
  // Picture by picture the two must agree only on a settled board. Before that, the total has to
  // do.
  if (board.IsSettled()) EXPECT_EQ(counts, _unmatched);
}

PlayAudit::PictureCounts PlayAudit::CountPictures() const {
  PictureCounts counts;
  std::set<const Game::Tile*> seen;
  const auto count = [&](const Ref<Game::Tile>& tile) {
    EXPECT_TRUE(seen.insert(tile.Get()).second) << "a tile is in two places";
    ++counts[tile->IconData.Name];
  };
  for (const auto& layer : _parts->Board->GetAllLayers()) {
    for (const auto& tile : layer->GetTiles()) {
      // If the layer gives another tile for this cell, two tiles claim it.
      EXPECT_EQ(layer->GetTileAt(tile->GridXY), tile) << "a cell holds two tiles";
      count(tile);
    }
  }
  for (const auto& element : _parts->TileBar->Elements()) {
    if (!element->IsBeingRemoved()) count(element->GetTile());
  }
  return counts;
}

void PlayAudit::OnStockChanged(BoosterType type) {
  const Data::UserData& record = Record();
  // Compared before the copy is renewed. From 3 to 2 is a charge and from 2 to 5 is not. A fall
  // with the developer panel open is not held to have an effect.
  const bool fell = record.GetBoosterAmountByType(type) < _record.GetBoosterAmountByType(type);
  _record = record;
  if (fell && !IsDeveloperPanelOpen()) ExpectActionHappened(type);
}

void PlayAudit::ExpectActionHappened(BoosterType type) {
  using enum BoosterType;
  OnCharged.Raise(type);
  // The board was at rest when last noted and is moving now, so the booster has set something off.
  const bool setOff = _wasSettled && !_parts->Board->IsSettled();
  if (type == CLEAR_BAR) {
    // A clearing may take effect later, so it is noted as owed and Check waits for it.
    EXPECT_FALSE(std::exchange(_clearingOwed, true)) << "a clearing is paid for twice";
  } else if (type == EXPAND_BAR) {
    EXPECT_EQ(_parts->TileBar->ActiveSlots(), _slots + 1);
  } else {
    // An undo may also show by a tile more in the bar than before.
    EXPECT_TRUE(setOff || (type == UNDO && _parts->TileBar->GetElementCount() > _barCount))
        << EnumName(type) << " was charged for nothing";
  }
  // A second charge before the next Check is then judged against the state after this one.
  Remember();
}

void PlayAudit::Remember() {
  _wasSettled = _parts->Board->IsSettled();
  _slots = _parts->TileBar->ActiveSlots();
  _barCount = _parts->TileBar->GetElementCount();
}

bool IsDeveloperPanelOpen() {
  return std::ranges::any_of(Engine::Scenes::WorldRoot().FindAllBelow<Meta::CheatInput>(),
                             [](const auto& input) { return input->GetNode().IsShown(); });
}

}  // namespace Testing
