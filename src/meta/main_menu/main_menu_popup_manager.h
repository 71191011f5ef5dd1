#pragma once

#include "components/popups/popup_manager.h"

namespace Popups {

class SettingsPopup;

// The popups of the screens outside the game scene.
class MainMenuPopupManager : public PopupManager {
 public:
  SettingsPopup& ShowSettingsPopup();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  Prefab _settingsPopupPrefab, _errorPopupPrefab;
};

}  // namespace Popups
