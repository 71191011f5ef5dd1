#pragma once

#include "components/fly_ins/resource_animation_controllers.h"
#include "components/ui/generic_button.h"
#include "meta/main_menu/main_menu_popup_manager.h"

namespace Meta {

// The hub between runs. The carousel and the footer look after themselves.
class MainMenu : public Component {
 public:
  void OnSettingsButton() { _popupManager->ShowSettingsPopup(); }

  void Describe(Fields& fields) override;

 protected:
  void Start() override;

 private:
  Components::ResourceAnimationControllers _resourceAnimationControllers;
  Ref<Components::GenericButton> _coinCounterButton, _settingsButton;
  Ref<Popups::MainMenuPopupManager> _popupManager;
};

}  // namespace Meta
