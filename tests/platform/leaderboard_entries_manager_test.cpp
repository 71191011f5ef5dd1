/*
 * Checks how a leaderboard is filled from three sources: generated dummies, rows from the backend
 * and the player's own score. Rows run from the lowest score to the highest, so the last has rank
 * 1. Most cases use a small board with fixed dummy scores, which lets a whole board be compared as
 * one short text.
 */
#include "platform/leaderboard_entries_manager.h"

#include <tuple>

#include "support/runtime_test.h"

namespace Platform {
namespace {

class LeaderboardEntriesManagerTest : public Testing::RuntimeTest {
 protected:
  // Three dummies, at 100, 200 and 300.
  static LeaderboardEntriesManager Small(int capacity) {
    // The upper bound is exclusive, so 100 is the only possible step and the scores are exact.
    return LeaderboardEntriesManager({.TotalEntryCount = capacity,
                                      .MaxDummyEntryCount = 3,
                                      .MinRandomScore = 100,
                                      .MaxRandomScore = 101});
  }

  // Each row as the first letter of its name and its score.
  static std::string Summary(const Data::LeaderboardEntries& rows) {
    std::string text;
    for (std::size_t index = 0; index < rows.size(); ++index) {
      EXPECT_EQ(rows[index].Rank, rows.size() - index);
      text += fmt::format("{}{}{}", index ? " " : "", rows[index].Name[0], rows[index].Score);
    }
    return text;
  }
};

TEST_F(LeaderboardEntriesManagerTest, DummiesClimbInBoundedStepsAndStayForTheLaunch) {
  const auto rows = LeaderboardEntriesManager::ActiveInstance().GetEntries();
  ASSERT_EQ(rows.size(), 35u);
  EXPECT_TRUE(rows[0].AvatarURL.ends_with("/a_3.jpg"));
  std::uint32_t below = 0;
  for (const auto& row : rows) {
    // The exchange returns the previous score and stores this one. Were a score lower than the one
    // before, the unsigned difference would wrap round and fail the upper bound.
    const std::uint32_t step = row.Score - std::exchange(below, row.Score);
    EXPECT_TRUE(step >= 3407 && step <= 16007 && step % 100 == 7) << step;
  }
  EXPECT_NE(LeaderboardEntriesManager::SetActiveInstance({.LeaderboardID = "Theme1"}).GetEntries(),
            rows);
  // Returning to the default board brings back the first rows, even with another setting and
  // another board in between.
  EXPECT_EQ(LeaderboardEntriesManager::SetActiveInstance({.MaxPlatformEntryCount = 1}).GetEntries(),
            rows);
}

TEST_F(LeaderboardEntriesManagerTest, ThePlayerTakesAFreePlaceOrThatOfTheRowJustBeaten) {
  // Room for four leaves one free place beside the three dummies. With room for three, 200
  // replaces D100, 999 replaces D300, and 50, which beats nobody, takes the place of the lowest. A
  // tie puts the player below the dummy, and a score of 0 is not entered.
  const std::tuple<int, std::uint32_t, std::string> cases[]{
      {4, 0, "D100 D200 D300"}, {4, 50, "I50 D100 D200 D300"}, {4, 200, "D100 I200 D200 D300"},
      {3, 50, "I50 D200 D300"}, {3, 200, "I200 D200 D300"},    {3, 999, "D100 D200 I999"},
  };
  for (const auto& [capacity, score, rows] : cases) {
    EXPECT_EQ(Summary(Small(capacity).GetEntriesWithPlayerScore(score)), rows);
  }
}

TEST_F(LeaderboardEntriesManagerTest, BackendRowsPushOutTheBestDummiesAndAreNeverDropped) {
  auto manager = Small(3);
  manager.MergePlatformEntries({{100, 0, "Ann"}});
  EXPECT_EQ(Summary(manager.GetEntries()), "D100 A100 D200");
  // Four rows exceed the capacity of three and all stay. Ann is gone, since each merge replaces
  // the rows of the one before; an empty merge therefore brings all dummies back.
  manager.MergePlatformEntries({{9, 0, "Bo"}, {7, 0, "Cy"}, {8, 0, "Ed"}, {6, 0, "Flo"}});
  EXPECT_EQ(Summary(manager.GetEntries()), "F6 C7 E8 B9");
  manager.MergePlatformEntries({});
  EXPECT_EQ(Summary(manager.GetEntries()), "D100 D200 D300");
}

}  // namespace
}  // namespace Platform
