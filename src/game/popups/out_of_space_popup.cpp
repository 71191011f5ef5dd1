/*
 * Offers the rescues for a full bar against a countdown of 15 seconds. Initialize places the
 * panel, starts the timer and sets the character's mood at each opening. From then on the timer
 * follows the buttons: disabling the popup, as for an ad, stops it, and enabling resumes it.
 * Running out of time takes the same path as the close button.
 */
#include "game/popups/out_of_space_popup.h"

#include "components/animation/character_animation_controller.h"
#include "components/animation/spine_animation_placeholder.h"
#include "components/text/text_timer_view.h"
#include "components/ui/generic_button.h"
#include "data/audio_clip_ids.h"
#include "data/theme_config.h"
#include "game/boosters/booster_action_manager.h"
#include "game/game_components.h"
#include "game/popups/game_popup_manager.h"
#include "game/popups/slot_machine_popup.h"
#include "utils/scene/screen_util.h"

namespace Game {

void OutOfSpacePopup::OnCreate() {
  RescuePopup::OnCreate();
  // Kept because PositionPopup overwrites the position, and a later opening may need the authored
  // one again.
  _authoredY = _popup->Position.y;
  _timer = GetNode().FindBelow<Components::TextTimerView>();
  _timer->SetTimerTickSoundFX(Data::AudioClipIDs::FX_TIME_TICK);
  _timer->TimerCompleted.Add(this, [this] { OnCloseClicked(); });
  _slotMachineButton->OnReleased.Add(this, &OutOfSpacePopup::OnSlotMachineClicked);
  BoosterActionManager::BoosterPurchaseWithCoins().Add(this, &OutOfSpacePopup::OnBoosterPurchased);
}

void OutOfSpacePopup::Initialize(Popups::IGameComponents& components) {
  RescuePopup::Initialize(components);
  PositionPopup();
  _timer->RunTimer(s_popupTimerDuration);
  PrepareCharacter();
}

void OutOfSpacePopup::PositionPopup() {
  // On a tablet ratio the panel hangs below the score panel: a height of 3 and a margin of 5 give
  // -8.
  _popup->Position.y = Quillbay::Utils::ScreenUtil::IsTabletAspectRatio()
                           ? -_components->Transforms.ScorePanel->Size().y - _popupMarginFromBottom
                           : _authoredY;
}

void OutOfSpacePopup::PrepareCharacter() {
  // The character is created at the first opening and reused. Its sad animation starts again each
  // time, replacing a happy one left from an earlier purchase.
  if (!_character) {
    _character = _characterPlaceholder->CreateThemeCharacter(*Data::ThemeConfig::ActiveConfig());
  }
  if (_character) _character->Initialize(_character->SadAnimation);
}

void OutOfSpacePopup::EnablePopup() {
  RescuePopup::EnablePopup();
  _timer->ResumeTimer();
}

void OutOfSpacePopup::PausePopup() {
  // Calls the base version by name, since this class's DisablePopup leads back here and would
  // recurse without end.
  RescuePopup::DisablePopup();
  _timer->StopTimer();
}

Task<> OutOfSpacePopup::OnSlotMachineClicked() {
  // Without a reward, the popup has been enabled again by WatchRewardedAd, and the countdown goes
  // on.
  if (!co_await WatchRewardedAd()) co_return;
  ClosePopup();
  if (const auto slotMachine = _components->PopupManager->ShowSlotMachinePopup()) {
    slotMachine->SpinReels();
  }
}

void OutOfSpacePopup::OnBoosterPurchased(BoosterType boosterType, std::uint32_t) {
  // The purchase event is heard from creation on, but the character exists only after an opening.
  if (boosterType == BoosterType::CLEAR_BAR && _character) {
    _character->SetAnimation(_character->HappyAnimation, true);
  }
}

void OutOfSpacePopup::Describe(Fields& fields) {
  RescuePopup::Describe(fields);
  VX_FIELDS(fields, _slotMachineButton, _characterPlaceholder, _popupMarginFromBottom);
}

}  // namespace Game
