#pragma once

#include "components/popups/popup_manager.h"

namespace Popups {

class ErrorPopup;
class SettingsPopup;

// The popups of the screens outside the game scene.
class MainMenuPopupManager : public PopupManager {
 public:
  SettingsPopup& ShowSettingsPopup();
  ErrorPopup& ShowErrorPopup();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  template <class T>
  T& ShowPopup() {
    return static_cast<T&>(AddPopup(*GetCachedPopup<T>()));
  }

  Prefab _settingsPopupPrefab, _errorPopupPrefab;
};

}  // namespace Popups
