/*
 * Describes a gift as a list of weighted rewards, each an amount of coins or of one booster.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/fields.h"

namespace Data {

// These numbers are not those of BoosterType: undo is 100 here and 2 there, so a cast between the
// two enums would pick the wrong booster.
enum class GiftRewardType {
  COINS = 1,
  BOOSTER_UNDO = 100,
  BOOSTER_RECALL = 101,
  BOOSTER_SHUFFLE = 102,
  BOOSTER_CLEAN = 103,
  BOOSTER_EXPAND = 104,
  BOOSTER_BONUS_X = 200,
  BOOSTER_BONUS_TIME = 201,
};
VX_ENUM(GiftRewardType, COINS, BOOSTER_UNDO, BOOSTER_RECALL, BOOSTER_SHUFFLE, BOOSTER_CLEAN,
        BOOSTER_EXPAND, BOOSTER_BONUS_X, BOOSTER_BONUS_TIME)

struct GiftRewardData {
  std::uint32_t Amount = 1;
  GiftRewardType RewardType = GiftRewardType::COINS;
  float Weight = 1;

  [[nodiscard]] int RewardID() const { return static_cast<int>(RewardType); }
  void Describe(Engine::Fields& fields) { VX_FIELDS(fields, Amount, RewardType, Weight); }
};

// A gift grants one of its rewards, drawn by weight.
struct GiftData {
  std::vector<GiftRewardData> Rewards;

  void Describe(Engine::Fields& fields) { VX_FIELDS(fields, Rewards); }
};

}  // namespace Data
