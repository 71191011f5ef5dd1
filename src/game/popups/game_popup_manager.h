#pragma once

#include "components/popups/popup_manager.h"

namespace Popups {
class ErrorPopup;
class SettingsPopup;
class ShopPopup;
}  // namespace Popups

namespace Game {

class GameComponents;
class IOutOfSpacePopup;
class OutOfSpacePopup;
class SlotMachinePopup;

// Holds play while any popup is open. Once the run is ending nothing opens, and every Show gives
// null.
class GamePopupManager : public Popups::PopupManager {
 public:
  // The player wants the run to end.
  Event<> OnQuitGame;

  Ref<OutOfSpacePopup> ShowOutOfSpacePopup();
  Ref<SlotMachinePopup> ShowSlotMachinePopup();
  Ref<Popups::SettingsPopup> ShowSettingsPopup();
  Ref<Popups::ShopPopup> ShowShopPopup();
  Ref<Popups::ErrorPopup> ShowErrorPopup();

  // Of the cached popup. It gives null, too, when that is open already, so that a caller never
  // adds its listeners twice.
  template <class T>
  Ref<T> ShowPopup() {
    const Ref<T> popup = GetCachedPopup<T>();
    return !HasActivePopup<T>() && AddGamePopup(*popup) ? popup : nullptr;
  }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnPopupClosed(Popups::IPopup& popup) override;

 private:
  bool AddGamePopup(Popups::IGamePopup& popup);
  void AddOutOfSpacePopupListeners(IOutOfSpacePopup& popup);
  void SendScorePanelToTop(const Popups::IGamePopup& popup);
  void ReturnScorePanelToOriginalParent();

  Ref<GameComponents> _components;
  Prefab _outOfSpacePopupPrefab;
  Prefab _slotMachinePopupPrefab;
  Prefab _settingsPopupPrefab;
  Prefab _shopPopupPrefab;
  Prefab _errorPopupPrefab;
};

}  // namespace Game
