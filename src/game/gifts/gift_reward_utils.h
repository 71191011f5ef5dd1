#pragma once

#include <vector>

#include "data/booster_type.h"
#include "data/gift_data.h"

namespace Game {

class GameComponents;

namespace GiftRewardUtils {

// NONE for a reward that is no booster.
[[nodiscard]] Data::BoosterType GetBoosterTypeFromRewardData(Data::GiftRewardType giftRewardType);
// Leaves out expansions once the bar cannot grow any more.
[[nodiscard]] std::vector<Data::GiftRewardData> FilterRewardsToExecutableOnly(
    std::vector<Data::GiftRewardData> giftRewards, const GameComponents& components);

}  // namespace GiftRewardUtils
}  // namespace Game
