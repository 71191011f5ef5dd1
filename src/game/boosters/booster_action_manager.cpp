/*
 * Takes a booster request through one fixed order: check the means, run the action, pay, refresh
 * the buttons, report a refusal. Stock is used before coins, and a refused action costs nothing.
 * `CanExecuteBooster` drives the buttons, while `WouldTakeEffect` looks more closely at whether
 * tiles or an undo step can really move.
 */
#include "game/boosters/booster_action_manager.h"

#include "data/booster_inventory_manager.h"
#include "data/play_sound.h"
#include "data/user_data_manager.h"
#include "game/board/board_component.h"
#include "game/boosters/booster_action_recall.h"
#include "game/boosters/booster_action_shuffle.h"
#include "game/boosters/booster_button.h"
#include "game/game_components.h"

namespace Game::BoosterActionManager {
namespace {

namespace Inventory = Data::BoosterInventoryManager;

// Held as one service, so everyone who subscribes through the two accessors below reaches the same
// events.
struct Events {
  Event<BoosterRequestFailReason, BoosterType> RequestFailed;
  Event<BoosterType, std::uint32_t> PurchasedWithCoins;
};

// Expects that `CanAffordBooster` has been true, as the coins are not checked again. The purchase
// event is raised for coins only, not for a booster from the stock.
void Pay(BoosterType boosterType, std::uint32_t coinCost) {
  if (Inventory::GetBoosterInventoryCount(boosterType) > 0) {
    Inventory::ConsumeBooster(boosterType, true);
    return;
  }
  Data::UserDataManager::Instance().ChangeData(
      Data::ViewUpdate::Immediate,
      [&](Data::UserData& record) { record.ModifyCoins(-std::int64_t{coinCost}); });
  BoosterPurchaseWithCoins().Raise(boosterType, coinCost);
  Log::Info("Booster purchased. Coins remaining = {}",
            Data::UserDataManager::Instance().GetData().Coins);
}

bool Undo(GameComponents& components) {
  if (!components.UndoManager.UndoLastAction(components)) return false;
  PlaySound(Data::AudioClipIDs::FX_UNDO);
  return true;
}

}  // namespace

Event<BoosterRequestFailReason, BoosterType>& OnBoosterRequestFail() {
  return Engine::Service<Events>().RequestFailed;
}

Event<BoosterType, std::uint32_t>& BoosterPurchaseWithCoins() {
  return Engine::Service<Events>().PurchasedWithCoins;
}

bool RequestBoosterAction(BoosterType boosterType, std::uint32_t coinCost, bool execute,
                          GameComponents& components) {
  // This refusal returns before the buttons are refreshed, since nothing has changed.
  if (!CanAffordBooster(boosterType, coinCost)) {
    OnBoosterRequestFail().Raise(BoosterRequestFailReason::NO_RESOURCES, boosterType);
    return false;
  }
  // With `execute` false the request counts as accepted, so payment follows without a look at
  // whether the action is possible.
  const bool accepted = !execute || ExecuteBoosterAction(boosterType, components);
  if (accepted) Pay(boosterType, coinCost);
  // Comes after both the action and the payment, so the buttons show the final state, and before
  // the failure event, so its listeners find them up to date.
  UpdateBoosterButtons(components);
  if (!accepted)
    OnBoosterRequestFail().Raise(BoosterRequestFailReason::ILLEGAL_ACTION, boosterType);
  return accepted;
}

bool ExecuteBoosterAction(BoosterType boosterType, GameComponents& components) {
  using enum BoosterType;
  switch (boosterType) {
    case RECALL:
      return BoosterActionRecall().Execute(components);
    case SHUFFLE:
      // The maps are drawn up at this moment, so they match the tiles as they stand now.
      return BoosterActionShuffle(components.Board->GenerateShuffleMaps()).Execute(components);
    case UNDO:
      return Undo(components);
    case CLEAR_BAR:
      return BoosterActionClearTileBar().Execute(components);
    case EXPAND_BAR:
      return BoosterActionExpandTileBar().Execute(components);
    case BONUS_X:
      return BoosterActionBonusX().Execute(components);
    case BONUS_TIME:
      return BoosterActionBonusTime().Execute(components);
    case NONE:
      break;
  }
  return false;
}

bool CanAffordBooster(BoosterType boosterType, std::uint32_t coinCost) {
  return Inventory::GetBoosterInventoryCount(boosterType) > 0 ||
         Data::UserDataManager::Instance().GetData().Coins >= coinCost;
}

bool CanExecuteBooster(BoosterType boosterType, const GameComponents& components) {
  using enum BoosterType;
  switch (boosterType) {
    case RECALL:
      return BoosterActionRecall::CanExecute(components);
    case SHUFFLE:
      return BoosterActionShuffle::CanExecute(components);
    case UNDO:
      return components.UndoManager.GetUndoCount() > 0;
    case EXPAND_BAR:
      return BoosterActionExpandTileBar::CanExecute(components);
    // These have no condition of their own here. Clearing the bar is among them, so its button
    // stays enabled with an empty bar and the request then ends in ILLEGAL_ACTION.
    default:
      return true;
  }
}

bool WouldTakeEffect(BoosterType boosterType, const GameComponents& components) {
  using enum BoosterType;
  switch (boosterType) {
    case RECALL:
    case CLEAR_BAR:
      // Clearing is a recall with a higher limit, so both need the same: a tile to take and a cell
      // to put it in.
      return BoosterActionRecall::WouldMoveTiles(components);
    case UNDO:
      return components.UndoManager.CanUndoLastAction(components);
    case NONE:
      return false;
    default:
      return CanExecuteBooster(boosterType, components);
  }
}

void UpdateBoosterButtons(const GameComponents& components) {
  for (const auto& button : components.BoosterButtons()) {
    // The price plays no part, so a button can be enabled for a booster the player cannot afford.
    // Such a request fails with NO_RESOURCES.
    button->ToggleEnabled(!components.IsRunEnding() &&
                          CanExecuteBooster(button->BoosterType, components));
  }
}

}  // namespace Game::BoosterActionManager
