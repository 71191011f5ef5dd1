#pragma once

#include "components/ui/generic_button.h"
#include "meta/main_menu/main_menu_popup_manager.h"

namespace MainMenu {

class MainMenu : public Component {
 public:
  void OnSettingsButton() { _popupManager->ShowSettingsPopup(); }

  void Describe(Fields& fields) override { VX_FIELDS(fields, _popupManager, _settingsButton); }

 protected:
  void OnCreate() override { _settingsButton->OnReleased.Add(this, &MainMenu::OnSettingsButton); }

 private:
  Ref<Popups::MainMenuPopupManager> _popupManager;
  Ref<Components::GenericButton> _settingsButton;
};

}  // namespace MainMenu
