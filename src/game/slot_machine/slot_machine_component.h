#pragma once

#include <functional>
#include <vector>

#include "game/slot_machine/slot_machine_config.h"
#include "utils/reward_randomizer.h"

namespace Components {
class SpineAnimationController;
}

namespace Game {

class SlotReel;

// Draws a reward by weight, and then stops every reel on it.
class SlotMachineComponent final : public Component {
 public:
  enum class SpinState { IDLE, ANIMATING_SPIN, ANIMATING_REWARD };

  Asset<SlotMachineConfig> Config;
  // From left to right.
  std::vector<Ref<SlotReel>> Reels;

  // Draws among the icons that `canGive` accepts. The callbacks run when the reward's pulse is over
  // and when the last reel has landed. A machine without such icons gives NONE at once.
  Task<> SpinReels(const std::function<bool(const SlotReelIconData&)>& canGive,
                   std::function<void(const SlotReelIconData&)> onRewardReady,
                   std::function<void()> onSpinsCompleted);
  void SkipToEndOfReelSpins();
  // Forgets the weight adjustments and breaks up the winning line.
  void Reset();

  [[nodiscard]] SpinState State() const { return _state; }
  [[nodiscard]] bool IsIdle() const { return _state == SpinState::IDLE; }
  [[nodiscard]] bool IsAnimatingSpin() const { return _state == SpinState::ANIMATING_SPIN; }
  [[nodiscard]] bool IsAnimatingReward() const { return _state == SpinState::ANIMATING_REWARD; }

  void Describe(Fields& fields) override;

 protected:
  void OnShow() override;

 private:
  static constexpr std::size_t s_minIconsInReel = 10;

  void InitializeReels();
  [[nodiscard]] std::vector<SlotReelIconData> GenerateRandomizedIconsData(
      std::size_t minIcons) const;
  void RandomizeReels();
  Task<> LandReelsOn(SlotReelIconRewardType rewardType);
  Task<> HighlightLine();

  SpinState _state = SpinState::IDLE;
  Quillbay::Utils::RewardRandomizer _rewardRandomizer;
  // Either may be missing.
  Ref<Components::SpineAnimationController> _handleAnimator;
  Ref<Node> _explosion;
  bool _hasReels = false;
  // The reels that are still spinning or pulsing.
  std::size_t _busyReels = 0;
};

}  // namespace Game
