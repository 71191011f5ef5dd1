#pragma once

#include "data/booster_type.h"
#include "game/popups/rescue_popup.h"

namespace Engine {
class CanvasGroup;
}

namespace Game {

class SlotMachineComponent;
struct SlotReelIconData;

// A spin for each rewarded ad. Coins keep the popup open; a booster acts at once and closes it.
class SlotMachinePopup final : public RescuePopup {
 public:
  Event<Data::BoosterType> OnBoosterRewardGiven;

  void SpinReels();

  void ClosePopup() override;
  void RemoveAllEvents() override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  Task<> OnSpinClicked();
  void GiveReward(const SlotReelIconData& reward);
  void ShowSkipLabel();
  void HideSkipLabel();

  Ref<SlotMachineComponent> _slotMachine;
  Ref<Components::GenericButton> _spinButton;
  Ref<Engine::CanvasGroup> _skipSpinGroup;
};

}  // namespace Game
