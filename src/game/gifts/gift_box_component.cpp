/*
 * Runs one gift from the appearance of its box to the effect of its reward. OpenGift paces the
 * animation and calls GiveReward, which draws one reward from those that can be used now and
 * passes it to HandleGiftReward. Coins are awarded directly, while a booster is counted, flown in
 * and, if it is not a stocked kind, executed. The component overload of Initialize has to come
 * first, because the reward steps read _components.
 */
#include "game/gifts/gift_box_component.h"

#include "data/booster_inventory_data.h"
#include "data/booster_inventory_manager.h"
#include "data/play_sound.h"
#include "game/boosters/booster_action_manager.h"
#include "game/game_components.h"
#include "game/gifts/gift_reward_utils.h"

namespace Game {

void GiftBoxComponent::Initialize(GameComponents& components) { _components = components; }

Task<> GiftBoxComponent::OpenGift(Data::GiftData giftData) {
  GetNode().SetActive(true);
  Initialize(_animationConfig.IdleAnimation);
  PlaySound(Data::AudioClipIDs::FX_EXPAND);
  co_await Delay(_animationConfig.DelayBeforeExplode);
  // The end of the burst switches the node off, and OpenGift later reads that as the sign that the
  // box is gone.
  SetAnimation(_animationConfig.ExplodeAnimation, false, 0, [this] { GetNode().SetActive(false); });

  // The reward leaves while the box is still bursting.
  co_await Delay(_animationConfig.DelayBeforeRewardAnimates);
  co_await GiveReward(std::move(giftData));
  // Reward and burst can finish in either order. If a booster is still flying when the burst ends,
  // this condition already holds; if coins were given at once, it waits for the animation.
  co_await Until([this] { return !GetNode().IsActive(); });
  OnAnimationComplete.Raise();
}

Task<> GiftBoxComponent::GiveReward(Data::GiftData giftData) {
  const auto candidates =
      GiftRewardUtils::FilterRewardsToExecutableOnly(std::move(giftData.Rewards), *_components);
  // Nothing is granted when the draw yields no reward, and OpenGift still goes on to raise its
  // event.
  if (const auto reward = _rewardRandomizer.GetNextReward(candidates)) {
    co_await HandleGiftReward(*reward);
  }
}

Task<> GiftBoxComponent::HandleGiftReward(Data::GiftRewardData reward) {
  const Vec2 origin = GetNode().WorldPosition() + Vec2(0, _animationConfig.RewardVerticalOffest);
  if (reward.RewardType == Data::GiftRewardType::COINS) {
    _components->AwardCoins(reward.Amount, origin);
    co_return;
  }
  const BoosterType booster = GiftRewardUtils::GetBoosterTypeFromRewardData(reward.RewardType);
  // Only reward types outside the booster table get here, since coins have returned above.
  if (booster == BoosterType::NONE) {
    Log::Error("Error: No valid GiftRewardData for HandleGiftReward()");
    co_return;
  }

  Data::BoosterInventoryManager::AddBoosterCount(booster, reward.Amount, true, false);
  const auto flyIn = _components->ResourceAnimationControllers.Boosters;
  flyIn->OnBoosterReward(booster, reward.Amount, origin);
  if (Data::BoosterInventoryData::IsInventoryBooster(booster) || reward.Amount == 0) co_return;

  // Play waits for this, or a full bar would ask for a rescue that is already on its way.
  co_await Until([&] { return flyIn->SpritesInFlight() == 0; });
  // The run may have begun to end during the flight, and the booster then no longer acts on the
  // board.
  if (!_components->IsRunEnding())
    BoosterActionManager::ExecuteBoosterAction(booster, *_components);
}

}  // namespace Game
