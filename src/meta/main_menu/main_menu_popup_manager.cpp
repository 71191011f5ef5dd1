/*
 * Opens the menu's popups through the PopupManager base. The settings and error popups are created
 * in OnCreate, so showing them needs no prefab; the shop popup is created when first opened, and
 * is filled anew at each opening.
 */
#include "meta/main_menu/main_menu_popup_manager.h"

#include <utility>

#include "components/popups/error_popup.h"
#include "components/ui/generic_button.h"
#include "meta/settings/settings_popup.h"
#include "meta/shop/shop_popup.h"

namespace Popups {

void MainMenuPopupManager::Describe(Fields& fields) {
  PopupManager::Describe(fields);
  VX_FIELDS(fields, _settingsPopupPrefab, _shopPopupPrefab, _errorPopupPrefab);
}

void MainMenuPopupManager::OnCreate() {
  GetOrCreatePopup<SettingsPopup>(_settingsPopupPrefab);
  GetOrCreatePopup<ErrorPopup>(_errorPopupPrefab);
}

SettingsPopup& MainMenuPopupManager::ShowSettingsPopup() {
  SettingsPopup& popup = ShowPopup<SettingsPopup>();
  popup.Initialize(false);
  return popup;
}

ErrorPopup& MainMenuPopupManager::ShowErrorPopup() { return ShowPopup<ErrorPopup>(); }

ShopPopup& MainMenuPopupManager::ShowShopPopup(
    const Components::ResourceAnimationControllers& controllers,
    std::vector<Data::ShopOfferData> delayedPurchases) {
  // The popup must exist before it can be filled, and it gets its controllers and offers before it
  // is shown.
  ShopPopup& popup = GetOrCreatePopup<ShopPopup>(_shopPopupPrefab);
  popup.Initialize(controllers);
  popup.LoadShop(std::move(delayedPurchases));
  return ShowPopup<ShopPopup>();
}

void MainMenuPopupManager::ShowShopFromCounter(
    Components::GenericButton& coinCounter,
    const Components::ResourceAnimationControllers& controllers) {
  // A second press while the shop is open neither reloads it nor touches the counter.
  if (HasActivePopup<ShopPopup>()) return;
  ShowShopPopup(controllers);
  coinCounter.SetInteractable(false);
}

}  // namespace Popups
