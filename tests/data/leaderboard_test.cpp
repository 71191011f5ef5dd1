/*
 * Checks how leaderboard rows are stacked and pruned, how scores are shortened, and that avatar
 * numbers lead to files that exist.
 */
#include <set>

#include <gmock/gmock.h>

#include "data/leaderboard_avatars.h"
#include "data/leaderboard_utils.h"
#include "engine/core/files.h"
#include "support/runtime_test.h"

namespace Data {
namespace {

LeaderboardEntries Rows(std::initializer_list<std::uint32_t> scores) {
  LeaderboardEntries rows;
  for (const std::uint32_t score : scores) rows.push_back({.Score = score});
  return rows;
}

TEST(LeaderboardEntryData, StacksNearbyScores) {
  const auto stack = [](const LeaderboardEntries& rows) {
    return LeaderboardEntryData::GetStackedLeaderboardEntries(rows, 4500);
  };
  // The input rises, while each stack lists its highest score first. 9000 lies 4000 above 5000 and
  // joins it; 9600 lies 4600 above and starts a new stack.
  EXPECT_THAT(stack(Rows({1000, 3000, 5000, 6000, 9000, 9600})),
              testing::ElementsAre(Rows({3000, 1000}), Rows({9000, 6000, 5000}), Rows({9600})));
  EXPECT_THAT(stack(Rows({5000, 5100})), testing::ElementsAre(Rows({5000}), Rows({5100})));
  // Adding 4500 to 4,294,967,290 would wrap round in 32 bits and could part the last two scores,
  // which belong together.
  EXPECT_EQ(stack(Rows({1, 4'294'967'290, 4'294'967'295})).size(), 2u);
  EXPECT_TRUE(stack({}).empty());
}

TEST(LeaderboardEntryData, PrunesOnlyAmongTheTopRows) {
  // 12 and 13 go, while 10 and 11 stay because they are too far down. In the second call the count
  // exceeds the two rows, and a score equal to the limit goes as well.
  EXPECT_EQ(LeaderboardEntryData::PruneScoresAbove(Rows({5, 10, 11, 12, 13}), 3, 10),
            Rows({5, 10, 11}));
  EXPECT_EQ(LeaderboardEntryData::PruneScoresAbove(Rows({5, 10}), 10, 10), Rows({5}));
}

TEST(LeaderBoardUtils, AbbreviatesScoresWithoutRoundingUp) {
  // Digits are cut off: 950 would round to 1.0K but gives 0.9K, and 999,999 stays below 1.0M.
  const std::pair<std::uint32_t, std::string> cases[]{
      {0, "0.0K"},         {950, "0.9K"},       {1300, "1.3K"},
      {999'999, "999.9K"}, {1'000'000, "1.0M"}, {1'234'567'890, "1,234.5M"},
  };
  for (const auto& [score, text] : cases)
    EXPECT_EQ(LeaderBoardUtils::GetCompetitorScoreString(score), text);
}

using LeaderboardAvatarsTest = Testing::RuntimeTest;

TEST_F(LeaderboardAvatarsTest, EveryAvatarNamesAShippedPicture) {
  EXPECT_TRUE(LeaderboardAvatars::GetAvatarURL(36).ends_with("/a_3.jpg"));
  std::set<std::string> paths;
  for (int number = 0; number < 70; ++number) {
    paths.insert(
        {LeaderboardAvatars::GetAvatarURL(number), LeaderboardAvatars::GetFallbackAvatarURL()});
  }
  // Seventy numbers and the fallback share 36 paths, so the pictures repeat.
  EXPECT_EQ(paths.size(), 36u);
  for (const std::string& path : paths) EXPECT_TRUE(Engine::Files::Exists(path)) << path;
}

}  // namespace
}  // namespace Data
