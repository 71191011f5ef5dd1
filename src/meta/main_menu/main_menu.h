/*
 * Declares the menu component, which holds its buttons, popup manager and purchase checker and
 * leaves the building of popups to the manager.
 */
#pragma once

#include <vector>

#include "components/fly_ins/resource_animation_controllers.h"
#include "components/ui/generic_button.h"
#include "meta/main_menu/main_menu_popup_manager.h"

namespace Meta {

// Only a Ref to it is held here; main_menu.cpp includes the full type.
class DelayedPurchaseChecker;

// The hub between runs. The carousel and the footer look after themselves.
class MainMenu : public Component {
 public:
  void OnSettingsButton() { _popupManager->ShowSettingsPopup(); }
  void OnShopButton();
  void ShowDelayedPurchases(const std::vector<Data::ShopOfferData>& unconsumedOffers);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  // Handed to the shop popup whichever way it is opened.
  Components::ResourceAnimationControllers _resourceAnimationControllers;
  Ref<Components::GenericButton> _coinCounterButton, _settingsButton;
  Ref<Popups::MainMenuPopupManager> _popupManager;
  Ref<DelayedPurchaseChecker> _delayedPurchaseChecker;
};

}  // namespace Meta
