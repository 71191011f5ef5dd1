#include <csignal>

#include <gmock/gmock.h>

#include "drive/auto_player.h"
#include "support/desktop_game.h"
#include "support/game_test.h"

namespace Testing {
namespace {

constexpr int s_clickRounds = 60;

class RealWindowTest : public GameTest {
 protected:
  // Where a new player taps for the first match, found by playing it with the same size and seed.
  std::vector<Vec2> RehearseFirstMatch() {
    Launch();
    WaitFor("the tutorial's board", [&] { return State().Play && State().Play->Input; });
    std::vector<Vec2> taps;
    while (taps.size() < 3) {
      taps.push_back(Drive::AutoPlayer::ChooseTile(*State().Play).value().Position);
      Driver->Tap(taps.back());
    }
    WaitFor("the match", [&] { return Logged.Has("first_match"); });
    Quit();
    return taps;
  }
};

TEST_F(RealWindowTest, ANewPlayerClicksTheFirstMatchAndQuits) {
  const std::vector<Vec2> taps = RehearseFirstMatch();

  DesktopGame game;
  ChildProcess& process = game.Process();
  ASSERT_TRUE(process.WaitForOutput("Generated new Board")) << process.Output();

  // The board ignores clicks while it comes in, so the first is repeated until the log has it.
  const auto click = [&](Vec2 at) { game.Click(static_cast<int>(at.x), static_cast<int>(at.y)); };
  for (int round = 0; round < s_clickRounds; ++round) {
    click(taps[0]);
    if (process.WaitForOutput("first_click", 2s)) break;
  }
  click(taps[1]);
  click(taps[2]);
  ASSERT_TRUE(process.WaitForOutput("first_match")) << process.Output();

  kill(process.Id(), SIGTERM);
  EXPECT_EQ(process.WaitForExit(), 0) << process.Output();
  EXPECT_THAT(process.Output(), testing::Not(testing::HasSubstr("[error]")));
}

}  // namespace
}  // namespace Testing
