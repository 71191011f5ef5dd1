#pragma once

#include "data/booster_type.h"
#include "game/popups/rescue_popup.h"

namespace Components {
class CharacterAnimationController;
class SpineAnimationPlaceholder;
class TextTimerView;
}  // namespace Components

namespace Game {

// Opens on a full bar. Its countdown runs only while its buttons are on, and gives up at zero.
class OutOfSpacePopup final : public RescuePopup {
 public:
  static constexpr Seconds s_popupTimerDuration = 15s;

  void Initialize(Popups::IGameComponents& components) override;
  void EnablePopup() override;
  void DisablePopup() override { PausePopup(); }
  void PausePopup();
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void PositionPopup();
  void PrepareCharacter();
  Task<> OnSlotMachineClicked();
  void OnBoosterPurchased(Data::BoosterType boosterType, std::uint32_t coinCost);

  Ref<Components::TextTimerView> _timer;
  Ref<Components::GenericButton> _slotMachineButton;
  Ref<Components::SpineAnimationPlaceholder> _characterPlaceholder;
  Ref<Components::CharacterAnimationController> _character;
  float _popupMarginFromBottom = 5;
  float _authoredY = 0;
};

}  // namespace Game
