#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Data {

struct LeaderboardEntryData;
// From the lowest score to the highest, so rank 1 comes last.
using LeaderboardEntries = std::vector<LeaderboardEntryData>;

struct LeaderboardEntryData {
  static constexpr std::string_view DummyEntryName = "DummyEntry";
  // For a rival without a name. The empty one marks the row of a player who has none.
  static constexpr std::string_view UnnamedEntryName = "UnnamedEntry";

  std::uint32_t Score = 0;
  std::uint32_t Rank = 0;
  std::string Name;
  std::string AvatarURL;

  // Groups rows that lie within `threshold` of their stack's lowest (of 0, for the first stack).
  // The stacks ascend; within one, the highest score comes first.
  [[nodiscard]] static std::vector<LeaderboardEntries> GetStackedLeaderboardEntries(
      const LeaderboardEntries& entries, std::uint32_t threshold);
  // Drops those of the last `entryLimit` - 1 rows that have at least `aboveScore`.
  [[nodiscard]] static LeaderboardEntries PruneScoresAbove(const LeaderboardEntries& entries,
                                                           int entryLimit,
                                                           std::uint32_t aboveScore);
  [[nodiscard]] static LeaderboardEntries FilterEntries(
      const LeaderboardEntries& entries,
      const std::function<bool(int index, const LeaderboardEntryData&)>& removeFilter);
  // Both are stable and ascending.
  [[nodiscard]] static LeaderboardEntries SortEntriesByRank(LeaderboardEntries entries);
  [[nodiscard]] static LeaderboardEntries SortEntriesByScore(LeaderboardEntries entries);
  static void LogEntries(const LeaderboardEntries& entries);

  [[nodiscard]] LeaderboardEntryData CloneEntryWithRank(std::uint32_t rank) const {
    return {Score, rank, Name, AvatarURL};
  }
  [[nodiscard]] std::string ToString() const;
  bool operator==(const LeaderboardEntryData&) const = default;
};

}  // namespace Data
