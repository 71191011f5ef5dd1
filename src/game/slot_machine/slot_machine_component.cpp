/*
 * Runs a spin as one coroutine: it draws a reward among the allowed icons, lands the reels on it,
 * pulses the line, adjusts the weights and reports the reward. LandReelsOn and HighlightLine start
 * the reels and then wait until their callbacks have counted _busyReels down to zero. The reels
 * get their icons when the machine is first shown.
 */
#include "game/slot_machine/slot_machine_component.h"

#include <algorithm>
#include <utility>

#include "components/animation/spine_animation_controller.h"
#include "data/play_sound.h"
#include "game/slot_machine/slot_reel.h"
#include "utils/list_util.h"

namespace Game {
namespace {

// Looks for the first pair of neighbours that differ; finding none means that all are equal. An
// empty list or a single item therefore counts as alike.
template <class Item, class Projection>
bool AreAlike(const std::vector<Item>& items, Projection projection) {
  return std::ranges::adjacent_find(items, std::not_equal_to(), projection) == items.end();
}

}  // namespace

void SlotMachineComponent::OnShow() {
  // Sets the flag and tests its old value in one step, so showing the machine again does not add
  // more icons.
  if (std::exchange(_hasReels, true)) return;
  InitializeReels();
  RandomizeReels();
}

void SlotMachineComponent::InitializeReels() {
  for (const auto& reel : Reels) {
    reel->Initialize(Config->ReelConfig, GenerateRandomizedIconsData(s_minIconsInReel));
  }
}

std::vector<SlotReelIconData> SlotMachineComponent::GenerateRandomizedIconsData(
    std::size_t minIcons) const {
  const auto& kinds = Config->IconsData;
  std::vector<SlotReelIconData> icons;
  // Adds whole sets, so every kind is equally frequent on the strip: 6 kinds and a minimum of 10
  // give 12 icons. Without the test for empty kinds the loop would never end.
  while (!kinds.empty() && icons.size() < minIcons) {
    icons.insert(icons.end(), kinds.begin(), kinds.end());
  }
  return Quillbay::Utils::ListUtil::Shuffle(std::move(icons));
}

void SlotMachineComponent::RandomizeReels() {
  // A single reel, or icons of one reward type, would always form a line, and the loop below would
  // never end. An empty icon list leaves here too, before a missing SpinTarget is read.
  if (Reels.size() < 2 || AreAlike(Config->IconsData, &SlotReelIconData::RewardType)) return;
  const auto shownType = [](const auto& reel) { return reel->SpinTarget->IconData().RewardType; };
  while (AreAlike(Reels, shownType)) {
    for (const auto& reel : Reels) reel->RandomizeIcons(false);
  }
}

Task<> SlotMachineComponent::SpinReels(const std::function<bool(const SlotReelIconData&)>& canGive,
                                       std::function<void(const SlotReelIconData&)> onRewardReady,
                                       std::function<void()> onSpinsCompleted) {
  auto candidates = Config->IconsData;
  std::erase_if(candidates, std::not_fn(canGive));
  const auto reward = _rewardRandomizer.GetNextReward(candidates);

  if (reward) co_await LandReelsOn(reward->RewardType);
  onSpinsCompleted();
  if (reward) co_await HighlightLine();
  // Comes after the draw, so the adjustments first count in the next spin.
  _rewardRandomizer.ApplyWeightAdjustments(Config->PostSpinWeightAdjustments);
  // Idle is set before the callback, which therefore already sees a machine that can spin again.
  _state = SpinState::IDLE;
  onRewardReady(reward.value_or(SlotReelIconData{}));
}

Task<> SlotMachineComponent::LandReelsOn(SlotReelIconRewardType rewardType) {
  _state = SpinState::ANIMATING_SPIN;
  if (_handleAnimator) _handleAnimator->SetAnimation("SlotHandleAnimation", false);
  // Set before the first reel starts, so that each callback counts down from the full number.
  _busyReels = Reels.size();
  Seconds delay = Config->SpinInitialDelay;
  for (const auto& reel : Reels) {
    reel->SpinToIconType(rewardType, delay, [this] {
      PlaySound(Data::AudioClipIDs::FX_TILE_CLICK);
      --_busyReels;
    });
    // With the default delays the reels start after 1 s, 1.3 s, 1.6 s and so on, which also makes
    // them land one after another.
    delay += Config->ReelConfig.SpinReelDelay;
  }
  co_await Until([this] { return _busyReels == 0; });
}

Task<> SlotMachineComponent::HighlightLine() {
  _state = SpinState::ANIMATING_REWARD;
  PlaySound(Data::AudioClipIDs::FX_STAR);
  if (_explosion) _explosion->SetActive(true);
  _busyReels = Reels.size();
  for (const auto& reel : Reels) reel->HighlighTargetedIcon([this] { --_busyReels; });
  co_await Until([this] { return _busyReels == 0; });
  if (_explosion) _explosion->SetActive(false);
}

void SlotMachineComponent::SkipToEndOfReelSpins() {
  // A skipped reel still runs its callback, so the wait in LandReelsOn ends in the usual way.
  for (const auto& reel : Reels) reel->SkipSpin();
}

void SlotMachineComponent::Reset() {
  _rewardRandomizer.ResetWeights();
  if (_hasReels) RandomizeReels();
}

void SlotMachineComponent::Describe(Fields& fields) {
  VX_FIELDS(fields, Config, Reels, _handleAnimator, _explosion);
}

}  // namespace Game
