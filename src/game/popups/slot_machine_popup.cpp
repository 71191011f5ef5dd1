/*
 * Spins the reels for a rewarded ad and passes on what they yield. SpinReels starts a spin with
 * three callbacks: one limits the possible rewards, one grants the result and one hides the skip
 * label. The popup stays disabled from the start of a spin until GiveReward either closes it or
 * enables it for another try.
 */
#include "game/popups/slot_machine_popup.h"

#include "components/ui/generic_button.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/boosters/booster_action_manager.h"
#include "game/game_components.h"
#include "game/slot_machine/slot_machine_component.h"

namespace Game {
namespace {

using Data::BoosterType;

constexpr Seconds s_skipLabelBlink = 0.5s;
constexpr Seconds s_skipLabelFadeOut = 1s;

// Coins and blanks share NONE here, so GiveReward has to look at the reward type again to tell
// them apart.
BoosterType BoosterOf(SlotReelIconRewardType rewardType) {
  switch (rewardType) {
    case SlotReelIconRewardType::CLEAN:
      return BoosterType::CLEAR_BAR;
    case SlotReelIconRewardType::RECALL:
      return BoosterType::RECALL;
    case SlotReelIconRewardType::UNDO:
      return BoosterType::UNDO;
    default:
      return BoosterType::NONE;
  }
}

}  // namespace

void SlotMachinePopup::OnCreate() {
  RescuePopup::OnCreate();
  _spinButton->OnReleased.Add(this, &SlotMachinePopup::OnSpinClicked);
}

void SlotMachinePopup::Update() {
  // A press anywhere skips the spin; the popup's own buttons are disabled meanwhile.
  if (Engine::Input::Instance().WentDown() && _slotMachine->IsAnimatingSpin()) {
    _slotMachine->SkipToEndOfReelSpins();
  }
}

Task<> SlotMachinePopup::OnSpinClicked() {
  if (co_await WatchRewardedAd()) SpinReels();
}

// Checks no ad itself. Both callers, the spin button here and the out-of-space popup, come only
// after a rewarded one.
void SlotMachinePopup::SpinReels() {
  ShowSkipLabel();
  // The second caller arrives without having disabled this popup, so it is done here as well.
  DisablePopup();
  // A booster with nothing to act on would close the popup for nothing.
  const auto canGive = [this](const SlotReelIconData& reward) {
    const BoosterType booster = BoosterOf(reward.RewardType);
    // Rewards that are no booster can be given at any time. A CLEAN icon counts as CLEAR_BAR and
    // is allowed only if clearing would take effect.
    return booster == BoosterType::NONE ||
           BoosterActionManager::WouldTakeEffect(booster, *_components);
  };
  _slotMachine->SpinReels(
      canGive, [this](const auto& reward) { GiveReward(reward); }, [this] { HideSkipLabel(); });
}

void SlotMachinePopup::GiveReward(const SlotReelIconData& reward) {
  if (const BoosterType booster = BoosterOf(reward.RewardType); booster != BoosterType::NONE) {
    // Raised before the closing, while the listener that executes the booster is still needed.
    OnBoosterRewardGiven.Raise(booster);
    ClosePopup();
    return;
  }
  if (reward.RewardType != SlotReelIconRewardType::NONE) {
    _components->AwardCoins(reward.Amount, _slotMachine->GetNode().WorldPosition());
  }
  EnablePopup();
}

void SlotMachinePopup::ShowSkipLabel() {
  // A fade left from the previous spin would otherwise work against the blinking on the same
  // alpha.
  Tween::CancelAll(_skipSpinGroup->GetNode());
  _skipSpinGroup->Alpha = 0;
  Tween::Fade(*_skipSpinGroup, 1, s_skipLabelBlink).Eased(Ease::InOutExpo).PingPong();
}

void SlotMachinePopup::HideSkipLabel() {
  // Stops the blinking, then fades out from whatever alpha it had reached.
  Tween::CancelAll(_skipSpinGroup->GetNode());
  Tween::Fade(*_skipSpinGroup, 0, s_skipLabelFadeOut).Eased(Ease::OutExpo);
}

// The reels are reset on every way out, so the next opening does not start from an old spin.
void SlotMachinePopup::ClosePopup() {
  _slotMachine->Reset();
  RescuePopup::ClosePopup();
}

void SlotMachinePopup::RemoveAllEvents() {
  RescuePopup::RemoveAllEvents();
  OnBoosterRewardGiven.Clear();
}

void SlotMachinePopup::Describe(Fields& fields) {
  RescuePopup::Describe(fields);
  VX_FIELDS(fields, _slotMachine, _spinButton, _skipSpinGroup);
}

}  // namespace Game
