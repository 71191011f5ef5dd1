#pragma once

#include <string>

#include "components/animation/spine_animation_controller.h"
#include "data/gift_data.h"
#include "utils/reward_randomizer.h"

namespace Game {

class GameComponents;

struct GiftBoxAnimationConfig {
  std::string IdleAnimation;
  std::string ExplodeAnimation;
  Seconds DelayBeforeExplode = 0.5s;
  // From the start of the explosion.
  Seconds DelayBeforeRewardAnimates = 0.5s;
  // The reward sets off this many world units above the box.
  float RewardVerticalOffest = 1;

  void Describe(Fields& fields) {
    VX_FIELDS(fields, IdleAnimation, ExplodeAnimation, DelayBeforeExplode,
              DelayBeforeRewardAnimates, RewardVerticalOffest);
  }
};

// Appears, bursts and grants one of a gift's rewards.
class GiftBoxComponent final : public Components::SpineAnimationController {
 public:
  // The box is gone, and a booster that acts at once has acted.
  Event<> OnAnimationComplete;

  using SpineAnimationController::Initialize;
  void Initialize(GameComponents& components);
  Task<> OpenGift(Data::GiftData giftData);
  // The draw and its reward alone, without the box.
  Task<> GiveReward(Data::GiftData giftData);

  void Describe(Fields& fields) override { VX_FIELDS(fields, _animationConfig); }

 private:
  Task<> HandleGiftReward(Data::GiftRewardData reward);

  GiftBoxAnimationConfig _animationConfig;
  Quillbay::Utils::RewardRandomizer _rewardRandomizer;
  Ref<GameComponents> _components;
};

}  // namespace Game
