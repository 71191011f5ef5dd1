/*
 * Taps tiles into the bar of a running game and checks where they come to rest, when they match
 * and when the bar refuses more. The fixture starts a run, keeps its bar and notes in Matches the
 * size of each match that the bar reports. TapAll returns before a match is made, so a test can
 * look at the gathered tiles first and, after WaitForSettledBar, at what is left.
 */
#include "game/tile_bar/tile_bar_component.h"

#include "game/tile_bar/tile_bar_slot.h"
#include "support/play_test.h"

namespace Game {
namespace {

class TileBar : public Testing::PlayTest {
 protected:
  void SetUp() override {
    StartRun();
    Bar = Parts->TileBar;
    Bar->OnMatchMade.Add(
        this, [this](const TileBarMatchData& match) { Matches.push_back(match.Elements.size()); });
  }

  void ExpectTilesOnTheirSlots() {
    // Element i belongs over slot i, which needs the search to give the slots in the bar's order.
    // Height is compared with the bar's own node.
    const auto slots = Bar->GetNode().FindAllBelow<TileBarSlot>();
    for (std::size_t i = 0; i < Bar->Elements().size(); ++i) {
      const Vec2 tile = Bar->Elements()[i]->GetTile()->GetNode().WorldPosition();
      EXPECT_NEAR(tile.x, slots[i]->GetNode().WorldPosition().x, 1e-3);
      EXPECT_NEAR(tile.y, Bar->GetNode().WorldPosition().y, 1e-3);
    }
  }

  Ref<TileBarComponent> Bar;
  std::vector<std::size_t> Matches;
};

TEST_F(TileBar, EqualTilesGatherMatchAndLeave) {
  std::vector<int> removed;
  Bar->OnMatchedElementRemoved.Add(
      this, [&](const TileBarMatchData&, int count) { removed.push_back(count); });
  TapAll("abaa");
  EXPECT_EQ(BarLetters(), "aaab");
  EXPECT_TRUE(Matches.empty());
  WaitForSettledBar();
  EXPECT_EQ(BarLetters(), "b");
  EXPECT_EQ(removed, (std::vector{1, 2, 3}));
  ExpectTilesOnTheirSlots();
}

TEST_F(TileBar, TilesSettleOnLongFramesToo) {
  for (const double framesPerSecond : {30., 20., 15., 5.}) {
    TapAll("aaa");
    // Four seconds of game time at every rate: 120 frames at 30 a second, 20 at 5.
    Step(static_cast<int>(framesPerSecond * 4), Engine::LongSeconds(1 / framesPerSecond));
    EXPECT_EQ(BarLetters(), "") << framesPerSecond;
  }
}

TEST_F(TileBar, RestingTilesFollowTheLayoutAndStillMatch) {
  TapAll("aab");
  WaitForSettledBar();
  for (const Vec2 size : {Vec2(540, 964), Vec2(720, 960), Vec2(540, 1200)}) {
    Driver->Resize(size);
    Step();
    ExpectTilesOnTheirSlots();
  }
  TapAll("a");
  WaitForSettledBar();
  EXPECT_EQ(BarLetters(), "b");
}

TEST_F(TileBar, RunsThatGatherUnderAGiftMatchWhenItCloses) {
  Bar->ToggleMatchesEnabled(false);
  // Nine tiles get in because complete runs take no room. The six equal ones later leave as one
  // match of six, not two of three.
  TapAll("aaaaaabbb");
  WaitForSettledBar();
  EXPECT_TRUE(Matches.empty());
  Bar->ToggleMatchesEnabled(true);
  WaitForSettledBar();
  EXPECT_EQ(BarLetters(), "");
  EXPECT_EQ(Matches, (std::vector<std::size_t>{6, 3}));
}

TEST_F(TileBar, AFullBarRefusesTapsAndWarnsUntilItHasRoom) {
  const auto warnings = [&] {
    return std::ranges::count_if(Bar->GetNode().FindAllBelow<TileBarSlot>(),
                                 [](const auto& slot) { return slot->IsWarning(); });
  };
  TapAll("abc");
  WaitForSettledBar();
  EXPECT_EQ(warnings(), 0);
  TapAll("defgh");
  EXPECT_EQ(BarLetters(), "abcdefg");

  Bar->Expand();
  // The second call adds nothing: seven slots become eight, not nine.
  Bar->Expand();
  WaitForSettledBar();
  EXPECT_EQ(Play().Slots, 8u);
  EXPECT_EQ(warnings(), 4);
  ExpectTilesOnTheirSlots();

  bool full = false;
  Bar->OnTilebarFull.Add(this, [&] { full = true; });
  TapAll("h");
  EXPECT_TRUE(RunUntil([&] { return full; }, 2s));
}

}  // namespace
}  // namespace Game
