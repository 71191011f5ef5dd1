/*
 * Shortens scores for display, and reduces a stack of rows to its highest or average score.
 */
#include "data/leaderboard_utils.h"

#include <algorithm>

#include <fmt/core.h>

#include "utils/number_util.h"

namespace Data::LeaderBoardUtils {

constexpr ScoreFormat s_thousands{1'000, 'K'};
constexpr ScoreFormat s_millions{1'000'000, 'M'};

ScoreFormat GetScoreFormatParameters(std::uint32_t score) {
  // 999,999 still counts in thousands and shows as 999.9K; one point more gives 1.0M.
  return score < s_millions.Divisor ? s_thousands : s_millions;
}

std::string GetCompetitorScoreString(std::uint32_t score) {
  const auto [divisor, marker] = GetScoreFormatParameters(score);
  const std::string whole = Quillbay::Utils::NumberFormatUtil::ToFormattedString(score / divisor);
  // The decimal is the first digit of the remainder: 12,399 leaves 399, and 3,990 / 1,000 is 3.
  // The remainder stays below 1,000,000, so ten times it fits 32 bits.
  return fmt::format("{}.{}{}", whole, score % divisor * 10 / divisor, marker);
}

std::uint32_t GetHighestScore(const LeaderboardEntries& stack) {
  return stack.empty() ? 0
                       : std::ranges::max_element(stack, {}, &LeaderboardEntryData::Score)->Score;
}

std::uint32_t GetAverageScrore(const LeaderboardEntries& stack) {
  // Two large 32-bit scores could already overflow a 32-bit sum.
  std::uint64_t sum = 0;
  for (const LeaderboardEntryData& entry : stack) sum += entry.Score;
  return stack.empty() ? 0 : static_cast<std::uint32_t>(sum / stack.size());
}

}  // namespace Data::LeaderBoardUtils
