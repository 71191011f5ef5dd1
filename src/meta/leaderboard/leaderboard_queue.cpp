/*
 * Builds the strip's two lists, letting each stack in turn take its gifts from those that earlier
 * stacks have left.
 */
#include "meta/leaderboard/leaderboard_queue.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Meta {

LeaderboardQueue BuildLeaderboardQueue(const Data::LeaderboardEntries& rows,
                                       std::vector<Data::LeaderboardGiftData> gifts,
                                       std::uint32_t threshold) {
  std::ranges::stable_sort(gifts, {}, &Data::LeaderboardGiftData::Score);
  LeaderboardQueue queue;
  queue.Gifts.assign(gifts.begin(), gifts.end());
  for (auto& stack : Data::LeaderboardEntryData::GetStackedLeaderboardEntries(rows, threshold)) {
    // Signed, so that a gift below the stack gives a negative difference rather than a huge one.
    const std::int64_t highest = stack.front().Score;
    const auto isNear = [&](const Data::LeaderboardGiftData& gift) {
      return std::abs(gift.Score - highest) <= threshold;
    };
    LeaderboardEntryQueueData entry{std::move(stack), std::nullopt};
    // The search runs from the highest gift down. With a threshold of 4500 and a stack at 10000,
    // gifts at 6000 and 12000 are near: 12000 is carried, 6000 is dropped, and 15000 stays.
    const auto best = std::find_if(queue.Gifts.rbegin(), queue.Gifts.rend(), isNear);
    if (best != queue.Gifts.rend()) entry.GiftData = *best;
    std::erase_if(queue.Gifts, isNear);
    queue.Entries.push_back(std::move(entry));
  }
  return queue;
}

}  // namespace Meta
