/*
 * Answers questions about a row of tiles without changing it or keeping state. FindInsertIndex
 * gives the place that keeps equal icons together, and the other rules rely on that: ForEachGroup
 * cuts the row into stretches, and each stretch is judged by itself.
 */
#include "game/tile_bar/match_rules.h"

#include <algorithm>

namespace Game::MatchRules {
namespace {

// Calls visit(begin, end) for each stretch of equal icons.
template <class Visit>
void ForEachGroup(Row row, Visit visit) {
  // The inner loop first compares a tile with itself, so every stretch has at least one tile and
  // the walk moves on.
  for (std::size_t begin = 0, end = 0; begin < row.size(); begin = end) {
    while (end < row.size() && row[end].Icon == row[begin].Icon) ++end;
    visit(begin, end);
  }
}

// The first tiles of one stretch that can match now, at most one run's worth.
Run GetMatchingIndexes(Row row, std::size_t begin, std::size_t end, std::size_t matchLength) {
  Run run;
  for (std::size_t i = begin; i < end && run.size() < matchLength; ++i) {
    // Unmatchable tiles are passed over, but a tile still on its way ends the run. If the second
    // of four is moving, the run has one index and FindRuns drops it.
    if (!row[i].Matchable) continue;
    if (!row[i].AtGoal) break;
    run.push_back(i);
  }
  return run;
}

}  // namespace

std::size_t FindInsertIndex(Row row, std::string_view icon) {
  for (std::size_t after = row.size(); after > 0; --after) {
    if (row[after - 1].Icon == icon) return after;
  }
  return row.size();
}

std::vector<Run> FindRuns(Row row, std::size_t matchLength) {
  std::vector<Run> runs;
  ForEachGroup(row, [&](std::size_t begin, std::size_t end) {
    Run run = GetMatchingIndexes(row, begin, end, matchLength);
    // Put in front, so the right-most run comes first and removing its tiles leaves the indexes of
    // the later runs valid.
    if (run.size() == matchLength) runs.insert(runs.begin(), std::move(run));
  });
  return runs;
}

std::size_t GetMatchingTileCount(Row row, std::size_t matchLength) {
  std::size_t count = 0;
  ForEachGroup(row, [&](std::size_t begin, std::size_t end) {
    // Whole division drops the remainder: 7 equal tiles at a match length of 3 count as 6. The
    // match length must not be 0.
    count += (end - begin) / matchLength * matchLength;
  });
  return count;
}

bool IsFull(Row row, std::size_t matchLength, std::size_t slots, bool atGoalOnly) {
  if (row.size() < matchLength) return false;
  const auto count =
      std::ranges::count_if(row, [&](const Entry& entry) { return entry.AtGoal || !atGoalOnly; });
  // Added to the slots, since taking it from the count could wrap below zero. With 7 slots, 9
  // tiles that hold one run of 3 are not full, as 9 is less than 10.
  return static_cast<std::size_t>(count) >= slots + GetMatchingTileCount(row, matchLength);
}

}  // namespace Game::MatchRules
