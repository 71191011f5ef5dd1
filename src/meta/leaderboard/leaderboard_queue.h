#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "data/leaderboard_entry_data.h"
#include "data/leaderboard_gifts.h"

namespace Meta {

struct LeaderboardEntryQueueData {
  // The highest score first.
  Data::LeaderboardEntries EntryStack;
  std::optional<Data::LeaderboardGiftData> GiftData;
};

// What is still to come on the strip. Both lists ascend by score.
struct LeaderboardQueue {
  std::deque<LeaderboardEntryQueueData> Entries;
  // Those that no stack carries.
  std::deque<Data::LeaderboardGiftData> Gifts;
};

// Cuts the rows into stacks `threshold` wide. A stack takes every gift within `threshold` of its
// highest score, and carries the highest of them; the others are lost.
[[nodiscard]] LeaderboardQueue BuildLeaderboardQueue(const Data::LeaderboardEntries& rows,
                                                     std::vector<Data::LeaderboardGiftData> gifts,
                                                     std::uint32_t threshold);

}  // namespace Meta
