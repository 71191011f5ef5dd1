#include "meta/main_menu/main_menu_popup_manager.h"

#include "components/popups/error_popup.h"
#include "meta/settings/settings_popup.h"

namespace Popups {

void MainMenuPopupManager::Describe(Fields& fields) {
  PopupManager::Describe(fields);
  VX_FIELDS(fields, _settingsPopupPrefab, _errorPopupPrefab);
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

}  // namespace Popups
