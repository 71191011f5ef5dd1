/*
 * Checks the arithmetic of the race on plain numbers: LineUp gives the opponents their places
 * round the player's, and PlanHop gives the times at which a passing player lifts one.
 */
#include "meta/game_over/race.h"

#include <gtest/gtest.h>

#include "engine/prelude.h"

namespace Meta::Race {
namespace {

TEST(RaceTest, LinesTheOpponentsUpRoundThePlayersRow) {
  const Data::LeaderboardEntries rows{
      {0, 5, "me"}, {100, 4, "other"}, {200, 3, "me"}, {200, 2, "me"}, {300, 1, "best"}};
  const Data::LeaderboardEntries fromHundred(rows.begin() + 1, rows.end());
  // Places count up from the low end, and opponents leave 0 and TargetPlace free. Of the two rows
  // with 200, only the one ranked 3 is taken as the player's own. A score of 0 claims no row, so
  // all five stay and the rank is 5 + 1 = 6.
  const struct {
    const char* What;
    Data::LeaderboardEntries Rows;
    std::uint32_t Score;
    const char* Name;
    std::vector<int> Places;
    int TargetPlace;
    std::uint32_t FinalRank;
  } cases[] = {
      {"below a namesake with the same score", rows, 200, "me", {1, 2, 4, 5}, 3, 3},
      {"the best", rows, 300, "best", {1, 2, 3, 4}, 5, 1},
      {"the lowest", fromHundred, 100, "other", {1, 2, 3}, 0, 4},
      {"no score", rows, 0, "me", {1, 2, 3, 4, 5}, 0, 6},
      {"alone", {{50, 1, "me"}}, 50, "me", {}, 0, 1},
      {"no rows", {}, 0, "me", {}, 0, 1},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.What);
    const Lineup lineup = LineUp(expected.Rows, expected.Score, expected.Name);
    std::vector<int> places;
    for (const auto& opponent : lineup.Opponents) places.push_back(opponent.Place);
    EXPECT_EQ(places, expected.Places);
    EXPECT_EQ(lineup.TargetPlace, expected.TargetPlace);
    EXPECT_EQ(lineup.FinalRank, expected.FinalRank);
  }
}

TEST(RaceTest, AnOpponentRisesWhenTouchedAndSinksOncePassed) {
  const Race::Run run{-200, 800, 3s};
  const auto playerX = [&](Seconds time) {
    return Engine::Lerp(run.FromX, run.ToX, Evaluate(Ease::OutCubic, time / run.Duration));
  };
  // The player stops at 800, short of the 1120 - 200 = 920 where the two would touch.
  EXPECT_FALSE(PlanHop(run, 1120, 200));

  const Hop hop = PlanHop(run, 480, 200).value();
  EXPECT_NEAR(playerX(hop.ReachedAt), 280, 0.01);
  EXPECT_NEAR(playerX(hop.PassedAt), 480, 0.01);

  // The height grows by 360 a second up to 90: 36 after 0.1 s, and 90 - 36 = 54 at 0.1 s past the
  // pass. Between touch and pass lie about 0.36 s, more than the 0.25 s that the full rise takes.
  const auto height = [&](Seconds time) { return hop.HeightAt(time, 360, 90); };
  EXPECT_EQ(height(hop.ReachedAt - 0.1s), 0);
  EXPECT_NEAR(height(hop.ReachedAt + 0.1s), 36, 0.01);
  EXPECT_EQ(height(hop.PassedAt), 90);
  EXPECT_NEAR(height(hop.PassedAt + 0.1s), 54, 0.01);
  EXPECT_EQ(height(run.Duration), 0);
}

}  // namespace
}  // namespace Meta::Race
