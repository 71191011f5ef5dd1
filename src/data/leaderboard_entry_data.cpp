/*
 * Groups, filters and sorts leaderboard rows into new lists, so the caller's own list stays as it
 * was. Stacking and pruning rely on rows that ascend by score, as SortEntriesByScore returns them,
 * and do not check the order.
 */
#include "data/leaderboard_entry_data.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Data {

std::vector<LeaderboardEntries> LeaderboardEntryData::GetStackedLeaderboardEntries(
    const LeaderboardEntries& entries, std::uint32_t threshold) {
  std::vector<LeaderboardEntries> stacks;
  // Wide, since the backend's scores can be anything.
  std::uint64_t base = 0;
  // With threshold 100, the scores 30, 90, 120, 200 and 230 give the stacks {90, 30}, {200, 120}
  // and {230}: 120 reaches 0 + 100, and 230 reaches 120 + 100.
  for (const LeaderboardEntryData& entry : entries) {
    if (stacks.empty()) {
      stacks.emplace_back();
    } else if (entry.Score >= base + threshold) {
      stacks.emplace_back();
      base = entry.Score;
    }
    // Rows arrive from low to high, so inserting at the front leaves the highest first.
    stacks.back().insert(stacks.back().begin(), entry);
  }
  return stacks;
}

LeaderboardEntries LeaderboardEntryData::PruneScoresAbove(const LeaderboardEntries& entries,
                                                          int entryLimit,
                                                          std::uint32_t aboveScore) {
  return FilterEntries(entries, [&](int index, const LeaderboardEntryData& entry) {
    // Of 10 rows with a limit of 4, only indices 7 to 9 can go. The signed size lets a limit above
    // the row count go negative, which puts every row in range.
    return index > std::ssize(entries) - entryLimit && entry.Score >= aboveScore;
  });
}

LeaderboardEntries LeaderboardEntryData::FilterEntries(
    const LeaderboardEntries& entries,
    const std::function<bool(int, const LeaderboardEntryData&)>& removeFilter) {
  LeaderboardEntries kept;
  for (int index = 0; index < std::ssize(entries); ++index) {
    if (!removeFilter(index, entries[index])) kept.push_back(entries[index]);
  }
  return kept;
}

LeaderboardEntries LeaderboardEntryData::SortEntriesByRank(LeaderboardEntries entries) {
  // Rank 1 comes first here, the reverse of the order that stacking and pruning expect.
  std::ranges::stable_sort(entries, {}, &LeaderboardEntryData::Rank);
  return entries;
}

LeaderboardEntries LeaderboardEntryData::SortEntriesByScore(LeaderboardEntries entries) {
  std::ranges::stable_sort(entries, {}, &LeaderboardEntryData::Score);
  return entries;
}

void LeaderboardEntryData::LogEntries(const LeaderboardEntries& entries) {
  std::string text;
  for (const LeaderboardEntryData& entry : entries) text += entry.ToString();
  Engine::Log::Info("{}", text);
}

std::string LeaderboardEntryData::ToString() const {
  return fmt::format("\nentry {}, {} {} {}", Rank, Name, Score, AvatarURL);
}

}  // namespace Data
