/*
 * Relates gift rewards to boosters and drops the rewards that would be wasted now. The filter uses
 * the same lookup as the granting code, so both agree on what counts as a booster.
 */
#include "game/gifts/gift_reward_utils.h"

#include <utility>

#include "data/booster_inventory_data.h"
#include "game/boosters/booster_action_manager.h"

namespace Game::GiftRewardUtils {
namespace {

using Data::BoosterType;
using Data::GiftRewardType;

// Coins have no entry, so the lookup gives NONE for them. A new booster reward needs a row here,
// or it is treated as no booster.
constexpr std::pair<GiftRewardType, BoosterType> s_boosterRewardMap[] = {
    {GiftRewardType::BOOSTER_UNDO, BoosterType::UNDO},
    {GiftRewardType::BOOSTER_RECALL, BoosterType::RECALL},
    {GiftRewardType::BOOSTER_SHUFFLE, BoosterType::SHUFFLE},
    {GiftRewardType::BOOSTER_CLEAN, BoosterType::CLEAR_BAR},
    {GiftRewardType::BOOSTER_EXPAND, BoosterType::EXPAND_BAR},
    {GiftRewardType::BOOSTER_BONUS_X, BoosterType::BONUS_X},
    {GiftRewardType::BOOSTER_BONUS_TIME, BoosterType::BONUS_TIME},
};

}  // namespace

BoosterType GetBoosterTypeFromRewardData(GiftRewardType giftRewardType) {
  for (const auto& [rewardType, boosterType] : s_boosterRewardMap) {
    if (rewardType == giftRewardType) return boosterType;
  }
  return BoosterType::NONE;
}

// Works on its own copy and keeps the order of what remains. The result can be empty.
std::vector<Data::GiftRewardData> FilterRewardsToExecutableOnly(
    std::vector<Data::GiftRewardData> giftRewards, const GameComponents& components) {
  std::erase_if(giftRewards, [&](const Data::GiftRewardData& reward) {
    // A stocked booster waits for its moment; the others act on arrival.
    const BoosterType booster = GetBoosterTypeFromRewardData(reward.RewardType);
    // A reward goes only if all three tests hold. COINS fails the first and stays; a stocked
    // booster fails the second and stays, even if it could do nothing at this moment.
    return booster != BoosterType::NONE &&
           !Data::BoosterInventoryData::IsInventoryBooster(booster) &&
           !BoosterActionManager::WouldTakeEffect(booster, components);
  });
  return giftRewards;
}

}  // namespace Game::GiftRewardUtils
