#pragma once

#include "data/leaderboard_entry_data.h"

namespace Data::LeaderBoardUtils {

struct ScoreFormat {
  std::uint32_t Divisor;
  char Marker;
};

[[nodiscard]] ScoreFormat GetScoreFormatParameters(std::uint32_t score);
// In thousands or millions with one decimal, never rounded up: 12,399 gives "12.3K".
[[nodiscard]] std::string GetCompetitorScoreString(std::uint32_t score);
// Both give 0 for an empty stack.
[[nodiscard]] std::uint32_t GetHighestScore(const LeaderboardEntries& stack);
[[nodiscard]] std::uint32_t GetAverageScrore(const LeaderboardEntries& stack);

}  // namespace Data::LeaderBoardUtils
