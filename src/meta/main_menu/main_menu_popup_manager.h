#pragma once

#include <vector>

#include "components/popups/popup_manager.h"
#include "data/shop_offer_data.h"

namespace Components {
class GenericButton;
}

namespace Popups {

class ErrorPopup;
class SettingsPopup;
class ShopPopup;

// The popups of the screens outside the game scene.
class MainMenuPopupManager : public PopupManager {
 public:
  SettingsPopup& ShowSettingsPopup();
  ErrorPopup& ShowErrorPopup();
  ShopPopup& ShowShopPopup(const Components::ResourceAnimationControllers& controllers,
                           std::vector<Data::ShopOfferData> delayedPurchases = {});
  // Unless a shop is open. The counter is off until the shop closes and gives the header back.
  void ShowShopFromCounter(Components::GenericButton& coinCounter,
                           const Components::ResourceAnimationControllers& controllers);

  // A T must be in the cache.
  template <class T>
  T& ShowPopup() {
    return static_cast<T&>(AddPopup(*GetCachedPopup<T>()));
  }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  Prefab _settingsPopupPrefab, _shopPopupPrefab, _errorPopupPrefab;
};

}  // namespace Popups
