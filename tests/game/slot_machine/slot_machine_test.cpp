/*
 * Spins the slot machine that a full bar offers in return for an ad, with odds set so that the
 * result is known. Each test first sets the weights, then fills the bar, watches the ad and looks
 * at the reels, the record and the bar. Coins leave the machine open for another spin, while a
 * booster acts on the bar, closes the machine and lets play go on, or brings the rescue back if
 * the bar is still full.
 */
#include <functional>
#include <map>

#include "game/popups/game_popup_manager.h"
#include "game/popups/rescue_test.h"
#include "game/popups/slot_machine_popup.h"
#include "game/slot_machine/slot_machine_component.h"
#include "game/slot_machine/slot_reel.h"
#include "game/undo/undo_manager.h"
#include "support/player_record.h"

namespace Testing {
namespace {

using Game::SlotReelIconRewardType;
using enum SlotReelIconRewardType;

class SlotMachineTest : public RescueTest {
 protected:
  // Rewards that are not listed weigh nothing.
  void StartWithOdds(std::map<SlotReelIconRewardType, float> weights,
                     std::vector<Game::SlotMachineConfig::WeightAdjustment> adjustments = {}) {
    StartRun();
    const auto popup = Parts->PopupManager->GetCachedPopup<Game::SlotMachinePopup>();
    Machine = popup->GetNode().FindBelow<Game::SlotMachineComponent>();
    // Changes are made on a copy, so the config that was loaded keeps its own weights.
    auto config = std::make_shared<Game::SlotMachineConfig>(*Machine->Config);
    for (auto& icon : config->IconsData) icon.Weight = weights[icon.RewardType];
    config->PostSpinWeightAdjustments = std::move(adjustments);
    Machine->Config = config;
  }

  void WaitForReward() {
    // Only of use once a spin has begun, since a machine that has not started is idle as well.
    WaitFor("the reward", [&] { return Machine->IsIdle(); });
  }

  // What each reel shows exactly on the pay line.
  [[nodiscard]] std::vector<SlotReelIconRewardType> Line() const {
    std::vector<SlotReelIconRewardType> line;
    for (const auto& reel : Machine->Reels) {
      for (const auto& icon :
           reel->GetNode().FindAllBelow<Game::SlotReelIcon>(Engine::Search::ActiveOnly)) {
        // The position must match exactly. A reel that stopped a little off adds nothing, which
        // leaves the line shorter than three and fails the comparison.
        if (icon->GetNode().Position == Vec2{0}) line.push_back(icon->IconData().RewardType);
      }
    }
    return line;
  }

  // Found again by each StartWithOdds, because every run has its own popup.
  Ref<Game::SlotMachineComponent> Machine;
};

TEST_F(SlotMachineTest, EveryRewardLandsOnTheLineAndIsGivenFree) {
  const struct {
    SlotReelIconRewardType Reward;
    std::uint32_t Coins;
    std::string Bar;
  } cases[] = {{COINS_SMALL, 5100, "abcdefg"},
               {COINS_LARGE, 5500, "abcdefg"},
               {CLEAN, 5000, ""},
               {RECALL, 5000, "abcd"},
               {UNDO, 5000, "abcdef"}};
  for (const auto& [reward, coins, bar] : cases) {
    SCOPED_TRACE(EnumName(reward));
    StartWithOdds({{reward, 1}});
    // Compared after the spin: the rewards act on the bar without using up or adding to the
    // player's stock.
    const auto stock = Record().Boosters;
    RunOutOfSpace();
    WatchAd("Slot");
    EXPECT_EQ(State().Popups, Names{"SlotMachinePopup"});
    for (const auto& button : State().Buttons) EXPECT_FALSE(button.Enabled) << button.Name;

    WaitFor("the reels to land", [&] { return Machine->IsAnimatingReward(); });
    EXPECT_EQ(Line(), std::vector(3, reward));
    Run(3s);
    // Only the coin rewards raise the total above 5000, so this tells the two kinds apart.
    const bool staysOpen = coins > 5000;
    EXPECT_EQ(Record().Coins, coins);
    EXPECT_EQ(BarLetters(), bar);
    EXPECT_EQ(Record().Boosters, stock);
    EXPECT_EQ(State().CanPress("Spin"), staysOpen);
    EXPECT_EQ(Play().Input, !staysOpen);
  }
}

TEST_F(SlotMachineTest, ATapLandsTheReelsAtOnceButDoesNotHurryThePulse) {
  StartWithOdds({{COINS_SMALL, 1}});
  RunOutOfSpace();
  // Before any reel moves, at full speed, and when the first has landed.
  std::uint32_t coins = Record().Coins;
  for (const Seconds wait : {0.f * 1s, 1.5f * 1s, 3.2f * 1s}) {
    // The first spin starts from the rescue popup, the later ones from the machine itself.
    WatchAd(coins == 5000 ? "Slot" : "Spin");
    Run(wait);
    ASSERT_TRUE(Machine->IsAnimatingSpin());
    Driver->Tap({270, 900});
    EXPECT_EQ(Line(), std::vector(3, COINS_SMALL));
    // The second tap falls into the pulse, which must still be running 1.2 seconds later.
    Driver->Tap({270, 900});
    Run(1.2s);
    EXPECT_TRUE(Machine->IsAnimatingReward());
    Run(4s);
    // The expected total moves on by 100 in each pass: 5100, 5200, 5300.
    EXPECT_EQ(Record().Coins, coins += 100);
    EXPECT_EQ(Line(), std::vector(3, COINS_SMALL));
  }
}

TEST_F(SlotMachineTest, TheOddsShiftDuringAVisitAndLeavingStartsEverythingAfresh) {
  // The large prize weighs nothing in the first spin and nearly everything after it, so one visit
  // pays 100 + 500.
  StartWithOdds({{COINS_SMALL, 1}}, {{COINS_LARGE, 1e9f}});
  RunOutOfSpace();
  Run(10s);
  WatchAd("Slot");
  WatchAd("Spin");
  Press("Close");
  EXPECT_EQ(Record().Coins, 5600u);
  // Together with the 10 seconds before the visit this is more than the countdown's 15, so the
  // popup is still there only if it began again.
  Run(14s);
  EXPECT_EQ(State().Popups, Names{"OutOfSpacePopup"});
  EXPECT_NE(Line(), std::vector(3, COINS_LARGE));
  WatchAd("Slot");
  WaitForReward();
  // Again the small prize, so the shifted odds did not outlast the visit.
  EXPECT_EQ(Record().Coins, 5700u);
}

TEST_F(SlotMachineTest, AForfeitedAdGivesNoSpinAndTheBarCanStillBeCleared) {
  StartWithOdds({{COINS_SMALL, 1}});
  RunOutOfSpace();
  WatchAd("Slot");
  Press("Spin");
  Press("AdClose");
  WaitForPopup("ErrorPopup");
  Press("Continue");
  Press("Clear");
  WaitForInput();
  // The first spin paid 100 and the clear took 500; the forfeited ad gave nothing.
  EXPECT_EQ(Record().Coins, 4600u);
  EXPECT_EQ(BarLetters(), "");
}

TEST_F(SlotMachineTest, ABoosterWithNothingToActOnIsLeftOutOfTheDraw) {
  const auto takenCell = [&] {
    const auto tile = Parts->Board->GetTileLayer(1)->GetTiles().front();
    const auto barTile = Parts->TileBar->Elements().back()->GetTile();
    // Adds a move whose tile came from a cell where another tile now lies, so it cannot be taken
    // back.
    Parts->UndoManager.AddUndoData(Game::UndoTileRemovedData{{1, tile->GridXY}, barTile->IconData});
  };
  const struct {
    SlotReelIconRewardType Reward;
    const char* Situation;
    std::function<void()> Arrange;
  } cases[] = {{UNDO, "no moves", [] {}},
               {UNDO, "a move whose cell is taken", takenCell},
               {RECALL, "no cells", [] {}},
               {CLEAN, "no cells", [] {}}};
  for (const auto& [reward, situation, arrange] : cases) {
    SCOPED_TRACE(fmt::format("{} with {}", EnumName(reward), situation));
    // Coins win only when the booster is not in the draw.
    StartWithOdds({{reward, 1}, {COINS_SMALL, 1e-6f}});
    RunOutOfSpaceWithoutCells();
    // Must follow the filling of the bar, as it reads the run that StartWithOdds has just made and
    // the last tile in its bar.
    arrange();
    WatchAd("Slot");
    WaitForReward();
    Run(2s);
    EXPECT_EQ(Record().Coins, 5100u);
    EXPECT_EQ(BarLetters(), "abcdefg");
    EXPECT_EQ(State().Popups, Names{"SlotMachinePopup"});
    EXPECT_TRUE(State().CanPress("Spin"));
  }
}

TEST_F(SlotMachineTest, ARewardThatLeavesTheBarFullBringsTheRescueBack) {
  // Taking back a shuffle moves no tile.
  StartWithOdds({{UNDO, 1}});
  RunOutOfSpaceWithoutCells();
  auto maps = Parts->Board->GenerateShuffleMaps();
  // Each picture maps to itself, so the move can be undone and leaves the history, but the bar
  // stays full.
  for (Game::TwoWayTileIconMap& map : maps) map.To = map.From;
  Parts->UndoManager.AddUndoData(Game::UndoShuffleData{std::move(maps)});
  WatchAd("Slot");
  WaitForReward();
  Run(2s);
  EXPECT_EQ(BarLetters(), "abcdefg");
  EXPECT_EQ(Parts->UndoManager.GetUndoCount(), 0);
  EXPECT_EQ(State().Popups, Names{"OutOfSpacePopup"});
}

}  // namespace
}  // namespace Testing
