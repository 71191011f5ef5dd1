#pragma once

#include <cstdint>

#include "components/popups/popup.h"

namespace Components {
class GenericButton;
}

namespace Game {

class BoosterButton;
class GameComponents;

// What the two popups that offer a way out of a full bar tell the game.
class IOutOfSpacePopup {
 public:
  // The player leaves without a rescue.
  Event<> OnRetryClicked;
  // The player wants to pay that many coins for clearing the bar.
  Event<std::uint32_t> OnClearClicked;
  // The coins have landed; the clearing may go ahead.
  Event<> OnExecuteClear;

 protected:
  ~IOutOfSpacePopup() = default;
};

// What those two popups do alike: leaving, clearing the bar for coins and showing a rewarded ad.
class RescuePopup : public Popups::IGamePopup, public IOutOfSpacePopup {
 public:
  void Initialize(Popups::IGameComponents& components) override;
  void EnablePopup() override;
  void DisablePopup() override;
  void RemoveAllEvents() override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

  void OnCloseClicked();
  // The popup stays disabled until the ad is over. An ad that earns nothing opens the error popup.
  Task<bool> WatchRewardedAd();

  Ref<GameComponents> _components;
  // The panel, which holds all the buttons.
  Ref<Node> _popup;

 private:
  Task<> OnCleanClicked();

  Ref<BoosterButton> _cleanButton;
  Ref<Components::GenericButton> _closeButton;
};

}  // namespace Game
