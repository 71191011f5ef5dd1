/*
 * Opens the popups of the game scene and turns their events into booster actions or a request to
 * quit. Every Show method goes through ShowPopup and AddGamePopup, which refuses once the run is
 * ending and otherwise holds play. OnPopupClosed undoes this: it returns the score panel and
 * releases play after the last popup. Listeners are added anew for each opening, after the popup
 * has been shown.
 */
#include "game/popups/game_popup_manager.h"

#include "components/popups/error_popup.h"
#include "components/ui/reparenting_controller.h"
#include "game/boosters/booster_action_manager.h"
#include "game/game_components.h"
#include "game/popups/out_of_space_popup.h"
#include "game/popups/slot_machine_popup.h"
#include "meta/settings/settings_popup.h"
#include "meta/shop/shop_popup.h"

namespace Game {

// ShowPopup looks only among cached popups, so these must exist before the first request. The shop
// is left out because ShowShopPopup creates it on demand.
void GamePopupManager::OnCreate() {
  GetOrCreatePopup<OutOfSpacePopup>(_outOfSpacePopupPrefab);
  GetOrCreatePopup<SlotMachinePopup>(_slotMachinePopupPrefab);
  GetOrCreatePopup<Popups::SettingsPopup>(_settingsPopupPrefab);
  GetOrCreatePopup<Popups::ErrorPopup>(_errorPopupPrefab);
}

Ref<OutOfSpacePopup> GamePopupManager::ShowOutOfSpacePopup() {
  const auto popup = ShowPopup<OutOfSpacePopup>();
  // Null means that the popup is open already or the run is ending. Going on would add the
  // listeners a second time in the first case.
  if (!popup) return nullptr;
  AddOutOfSpacePopupListeners(*popup);
  popup->OnRetryClicked.Add(this, [this, popup] {
    popup->ClosePopup();
    OnQuitGame.Raise();
  });
  return popup;
}

Ref<SlotMachinePopup> GamePopupManager::ShowSlotMachinePopup() {
  const auto popup = ShowPopup<SlotMachinePopup>();
  if (!popup) return nullptr;
  AddOutOfSpacePopupListeners(*popup);
  popup->OnBoosterRewardGiven.Add(this, [this](BoosterType boosterType) {
    BoosterActionManager::ExecuteBoosterAction(boosterType, *_components);
  });
  // Leaving the slot machine does not end the run: it leads back to the out-of-space popup, where
  // leaving does.
  popup->OnRetryClicked.Add(this, [this, popup] {
    popup->ClosePopup();
    ShowOutOfSpacePopup();
  });
  return popup;
}

// Clearing comes in two steps. The click requests the action with its coin cost, and the later
// event, raised when the coins have landed, carries it out.
void GamePopupManager::AddOutOfSpacePopupListeners(IOutOfSpacePopup& popup) {
  popup.OnClearClicked.Add(this, [this](std::uint32_t coinCost) {
    BoosterActionManager::RequestBoosterAction(BoosterType::CLEAR_BAR, coinCost, false,
                                               *_components);
  });
  popup.OnExecuteClear.Add(this, [this] {
    BoosterActionManager::ExecuteBoosterAction(BoosterType::CLEAR_BAR, *_components);
  });
}

Ref<Popups::SettingsPopup> GamePopupManager::ShowSettingsPopup() {
  const auto popup = ShowPopup<Popups::SettingsPopup>();
  if (popup) popup->OnEndGameClicked.Add(this, [this] { OnQuitGame.Raise(); });
  return popup;
}

Ref<Popups::ShopPopup> GamePopupManager::ShowShopPopup() {
  // This both fills the cache for ShowPopup and loads the shop again on each request, even one
  // that then opens nothing.
  GetOrCreatePopup<Popups::ShopPopup>(_shopPopupPrefab).LoadShop();
  return ShowPopup<Popups::ShopPopup>();
}

Ref<Popups::ErrorPopup> GamePopupManager::ShowErrorPopup() {
  return ShowPopup<Popups::ErrorPopup>();
}

// The popup gets its components before it is added, so its Initialize can prepare what the opening
// shows. A refusal comes before the hold, as no closing would follow to release it.
bool GamePopupManager::AddGamePopup(Popups::IGamePopup& popup) {
  if (_components->IsRunEnding()) return false;
  _components->DisableGameplayComponents(PlayHold::Popup);
  popup.Initialize(*_components);
  AddPopup(popup);
  if (popup.Options.ForceScorePanelToTop) SendScorePanelToTop(popup);
  return true;
}

void GamePopupManager::OnPopupClosed(Popups::IPopup& popup) {
  // The cast throws for a popup that is not an IGamePopup; AddGamePopup accepts no other kind.
  if (dynamic_cast<Popups::IGamePopup&>(popup).Options.ForceScorePanelToTop) {
    ReturnScorePanelToOriginalParent();
  }
  PopupManager::OnPopupClosed(popup);
  // An error popup can close above a rescue popup that is still open, and play must then stay
  // held.
  if (!HasActivePopups()) _components->EnableGameplayComponents(PlayHold::Popup);
}

void GamePopupManager::SendScorePanelToTop(const Popups::IGamePopup& popup) {
  const auto panel = _components->Transforms.ScorePanel;
  if (!panel || !popup.Options.SafeArea) return;
  panel->Get<Components::ScorePanel>()->SendToTopOf(*popup.Options.SafeArea, true);
}

void GamePopupManager::ReturnScorePanelToOriginalParent() {
  if (const auto panel = _components->Transforms.ScorePanel) {
    panel->Get<Components::ScorePanel>()->ReturnToOriginalParent();
  }
}

void GamePopupManager::Describe(Fields& fields) {
  PopupManager::Describe(fields);
  VX_FIELDS(fields, _components, _outOfSpacePopupPrefab, _slotMachinePopupPrefab,
            _settingsPopupPrefab, _shopPopupPrefab, _errorPopupPrefab);
}

}  // namespace Game
