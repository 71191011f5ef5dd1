#pragma once

#include <vector>

#include "data/booster_type.h"
#include "data/gift_data.h"

namespace Game {

class GameComponents;

namespace GiftRewardUtils {

// NONE for a reward that is no booster.
[[nodiscard]] Data::BoosterType GetBoosterTypeFromRewardData(Data::GiftRewardType giftRewardType);
// Leaves out a booster that would act on arrival but has nothing to act on, such as an expansion
// that the bar has no room for, or a clearing that would move nothing.
[[nodiscard]] std::vector<Data::GiftRewardData> FilterRewardsToExecutableOnly(
    std::vector<Data::GiftRewardData> giftRewards, const GameComponents& components);

}  // namespace GiftRewardUtils
}  // namespace Game
