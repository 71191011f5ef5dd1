/*
 * Checks which tile the automatic player picks from a given state, and that it ends a run it can
 * no longer win.
 */
#include "drive/auto_player.h"

#include "support/play_test.h"

namespace Testing {
namespace {

using Drive::PlayState;

TEST(TileChoice, DigsForAMatchOnlyWhenItIsInSightAndFitsTheBar) {
  const struct {
    const char* Why;
    std::vector<std::string> Bar;
    bool IsHidden;
    // The lemon on layer 2 lies under the fig, so reaching it takes two slots. Three icons in a
    // bar of seven leave room for both; six leave only one, so the plum is taken. With two plums
    // in the bar, the free plum completes a match at once.
    std::string Chosen;
  } cases[] = {{"the third lemon lies under the fig", {"lemon", "lemon", "plum"}, false, "fig"},
               {"it cannot know that", {"lemon", "lemon", "plum"}, true, "plum"},
               {"one slot is too few", {"lemon", "lemon", "plum", "a", "b", "c"}, false, "plum"},
               {"a nearer match comes first", {"lemon", "lemon", "plum", "plum"}, false, "plum"}};
  for (const auto& [why, bar, isHidden, chosen] : cases) {
    const PlayState state{
        .Input = true,
        .Tiles = {{.Layer = 1, .Col = 1, .Row = 1, .Icon = "fig", .Free = true},
                  {.Layer = 1, .Col = 4, .Row = 4, .Icon = "plum", .Free = true},
                  {.Layer = 2, .Col = 2, .Row = 2, .Icon = "lemon", .Hidden = isHidden}},
        .Slots = 7,
        .BarIcons = bar};
    EXPECT_EQ(Drive::AutoPlayer::ChooseTile(state).value().Icon, chosen) << why;
  }
}

using AutoPlayerTest = PlayTest;

TEST_F(AutoPlayerTest, GivesUpWhenItIsOutOfSpace) {
  StartRun();
  DealBoard({.Layers = 7, .InitalLayerTileCount = 4, .LayerTileCount = 8, .UniqueIconCount = 18});
  const int board = Play().BoardIndex;
  // Eighteen kinds of icon fill the bar before the board is cleared, so PlayRun returns the index
  // of the board it started on.
  EXPECT_EQ(Drive::AutoPlayer(*Driver).PlayRun(), board);
  WaitForScene("GameOver");
}

}  // namespace
}  // namespace Testing
