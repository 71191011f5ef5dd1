/*
 * Turns a press into OnBoosterClick and routes both ToggleEnabled and changes of this booster's
 * stock through UpdateState, which sets whether the button can be pressed and raises the current
 * count.
 */
#include "game/boosters/booster_button.h"

#include "data/booster_inventory_manager.h"
#include "game/boosters/booster_action_manager.h"

namespace Game {

using Data::UserResourceChangeBroadcaster;

void BoosterButton::OnCreate() {
  GenericButton::OnCreate();
  OnClick.Add(this, [this] { OnBoosterClick.Raise(); });
  UserResourceChangeBroadcaster::OnResouceChanged().Add(this, &BoosterButton::OnResourceChanged);
}

void BoosterButton::ToggleEnabled(bool isEnabled) {
  _buttonState = isEnabled ? BoosterButtonState::ENABLED : BoosterButtonState::DISABLED;
  UpdateState();
}

void BoosterButton::UpdateState() {
  // _buttonState starts as DISABLED, so calling this before any ToggleEnabled(true) makes the
  // button unpressable.
  SetInteractable(_buttonState == BoosterButtonState::ENABLED);
  OnInventoryStateUpdated.Raise(
      Data::BoosterInventoryManager::GetBoosterInventoryCount(BoosterType));
}

bool BoosterButton::CanPurchase() const {
  return BoosterActionManager::CanAffordBooster(BoosterType, CoinCost);
}

void BoosterButton::OnResourceChanged(Data::ResourceChangeType type, bool immediateViewUpdate) {
  // A change without an immediate view update leaves the views on the old count until the next
  // UpdateState.
  if (immediateViewUpdate && UserResourceChangeBroadcaster::BoosterOf(type) == BoosterType) {
    UpdateState();
  }
}

void BoosterButton::Describe(Fields& fields) {
  GenericButton::Describe(fields);
  VX_FIELDS(fields, BoosterType, CoinCost);
}

}  // namespace Game
