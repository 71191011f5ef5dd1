#pragma once

#include <span>
#include <string_view>
#include <vector>

// The tile bar's rules, over its tiles from left to right. Equal icons always sit side by side.
namespace Game::MatchRules {

struct Entry {
  std::string_view Icon;
  bool Matchable = true;
  bool AtGoal = true;
};
using Row = std::span<const Entry>;
// Indexes into a row.
using Run = std::vector<std::size_t>;

// After the last tile with that icon, or else at the end.
[[nodiscard]] std::size_t FindInsertIndex(Row row, std::string_view icon);

// The left-most run of each icon whose tiles are all matchable and on their goals, from right to
// left. A second run of one icon makes a match of its own once it has slid into place.
[[nodiscard]] std::vector<Run> FindRuns(Row row, std::size_t matchLength);

// The tiles that belong to a complete run, wherever they are.
[[nodiscard]] std::size_t GetMatchingTileCount(Row row, std::size_t matchLength);

// Complete runs are about to leave, so they take no room.
[[nodiscard]] bool IsFull(Row row, std::size_t matchLength, std::size_t slots, bool atGoalOnly);

}  // namespace Game::MatchRules
