#include "game/popups/game_popup_manager.h"

#include "components/popups/error_popup.h"
#include "components/ui/reparenting_controller.h"
#include "game/game_components.h"
#include "meta/settings/settings_popup.h"
#include "meta/shop/shop_popup.h"

namespace Game {

void GamePopupManager::OnCreate() {
  GetOrCreatePopup<Popups::SettingsPopup>(_settingsPopupPrefab);
  GetOrCreatePopup<Popups::ErrorPopup>(_errorPopupPrefab);
}

Ref<Popups::SettingsPopup> GamePopupManager::ShowSettingsPopup() {
  const auto popup = ShowPopup<Popups::SettingsPopup>();
  if (popup) popup->OnEndGameClicked.Add(this, [this] { OnQuitGame.Raise(); });
  return popup;
}

Ref<Popups::ShopPopup> GamePopupManager::ShowShopPopup() {
  GetOrCreatePopup<Popups::ShopPopup>(_shopPopupPrefab).LoadShop();
  return ShowPopup<Popups::ShopPopup>();
}

Ref<Popups::ErrorPopup> GamePopupManager::ShowErrorPopup() {
  return ShowPopup<Popups::ErrorPopup>();
}

bool GamePopupManager::AddGamePopup(Popups::IGamePopup& popup) {
  if (_components->IsRunEnding()) return false;
  _components->DisableGameplayComponents(PlayHold::Popup);
  popup.Initialize(*_components);
  AddPopup(popup);
  if (popup.Options.ForceScorePanelToTop) SendScorePanelToTop(popup);
  return true;
}

void GamePopupManager::OnPopupClosed(Popups::IPopup& popup) {
  if (dynamic_cast<Popups::IGamePopup&>(popup).Options.ForceScorePanelToTop) {
    ReturnScorePanelToOriginalParent();
  }
  PopupManager::OnPopupClosed(popup);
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
  VX_FIELDS(fields, _components, _settingsPopupPrefab, _shopPopupPrefab, _errorPopupPrefab);
}

}  // namespace Game
