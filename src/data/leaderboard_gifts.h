#pragma once

#include <cstdint>
#include <vector>

#include "data/gift_data.h"
#include "engine/scene/prefab.h"

namespace Data {

// A gift that waits on the in-game leaderboard until the player reaches its score.
struct LeaderboardGiftData : GiftData {
  Engine::Prefab Prefab;
  std::uint32_t Score = 0;

  void Describe(Engine::Fields& fields) {
    GiftData::Describe(fields);
    VX_FIELDS(fields, Prefab, Score);
  }
};

struct LeaderboardGifts {
  std::vector<LeaderboardGiftData> Gifts;

  void Describe(Engine::Fields& fields) { VX_FIELDS(fields, Gifts); }
};

}  // namespace Data
