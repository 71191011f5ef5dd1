#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/prelude.h"

namespace Game {

enum class SlotReelIconRewardType { NONE, COINS_SMALL, COINS_LARGE, CLEAN, RECALL, UNDO };
VX_ENUM(SlotReelIconRewardType, NONE, COINS_SMALL, COINS_LARGE, CLEAN, RECALL, UNDO)

// One kind of icon, and what a line of them wins.
struct SlotReelIconData {
  SlotReelIconRewardType RewardType = SlotReelIconRewardType::NONE;
  // Of coins.
  std::uint32_t Amount = 1;
  Engine::Sprite Sprite;
  float Weight = 1;

  [[nodiscard]] int RewardID() const { return static_cast<int>(RewardType); }
  void Describe(Fields& fields) { VX_FIELDS(fields, RewardType, Amount, Sprite, Weight); }
};

// Lengths are in the reel's own units.
struct SlotReelConfig {
  enum class SpinDirection { UP, DOWN };

  // Icons further than this from the centre are hidden.
  float VisibleRange = 1.75f;
  float IconVerticalSpacing = 1;
  SpinDirection Direction = SpinDirection::UP;
  Seconds SpinDuration = 4s;
  int MinRotations = 4;
  // From the start of one reel to that of the next.
  Seconds SpinReelDelay = 0.3s;
  // Progress over time, both from 0 to 1.
  Engine::Curve SpinAnimationCurve;
  // At the edge of the visible range, and in its centre.
  Vec2 MinIconScale{1}, MaxIconScale{1};
  float HightlightScaleChange = 1.2f;

  void Describe(Fields& fields) {
    VX_FIELDS(fields, VisibleRange, IconVerticalSpacing, Direction, SpinDuration, MinRotations,
              SpinReelDelay, SpinAnimationCurve, MinIconScale, MaxIconScale, HightlightScaleChange);
  }
};
VX_ENUM(SlotReelConfig::SpinDirection, UP, DOWN)

struct SlotMachineConfig {
  struct WeightAdjustment {
    SlotReelIconRewardType RewardType = SlotReelIconRewardType::CLEAN;
    float Weight = 0;

    [[nodiscard]] int RewardID() const { return static_cast<int>(RewardType); }
    void Describe(Fields& fields) { VX_FIELDS(fields, RewardType, Weight); }
  };

  SlotReelConfig ReelConfig;
  std::vector<SlotReelIconData> IconsData;
  // They add up with every spin, until the machine is reset.
  std::vector<WeightAdjustment> PostSpinWeightAdjustments;
  Seconds SpinInitialDelay = 1s;

  void Describe(Fields& fields) {
    VX_FIELDS(fields, ReelConfig, IconsData, PostSpinWeightAdjustments, SpinInitialDelay);
  }
};

}  // namespace Game
