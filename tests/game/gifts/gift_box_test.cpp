/*
 * Opens gift boxes at different moments of a run and checks that the reward is given once and that
 * play goes on afterwards. A gift takes the input away, waits for popups, earlier gifts and a
 * board being dealt, and gives the input back at the end. Tests look at the saved record, the bar
 * and the popups at chosen times, so the waits follow the length of the animation.
 */
#include "data/booster_inventory_manager.h"
#include "drive/auto_player.h"
#include "game/gifts/gift_box_component.h"
#include "game/popups/game_popup_manager.h"
#include "game/popups/rescue_test.h"
#include "game/scoring/scoring_manager.h"

namespace Testing {
namespace {

using Data::BoosterType;
using Data::BoosterInventoryManager::GetBoosterInventoryCount;
using enum Data::GiftRewardType;

class GiftBoxTest : public RescueTest {
 protected:
  [[nodiscard]] bool IsBoxShown() const { return Parts->GiftBoxAnimator().GetNode().IsShown(); }

  // Covers a whole gift: the box must appear, and by the time input returns it must be gone. Even
  // a gift without a reward has to pass through both.
  void Receive(std::vector<Data::GiftRewardData> rewards) {
    Main->OpenGiftBox({std::move(rewards)});
    WaitFor("the box", [&] { return IsBoxShown(); });
    WaitForInput();
    EXPECT_FALSE(IsBoxShown());
  }
};

TEST_F(GiftBoxTest, TheFirstGiftOnTheStripOpensDuringPlay) {
  StartRun();
  Drive::AutoPlayer player(*Driver);
  // The loop ends as soon as the box shows; 200 moves only stop a run in which it never does.
  for (int move = 0; move < 200 && !IsBoxShown(); ++move) player.PlayMove();
  EXPECT_TRUE(IsBoxShown());
}

TEST_F(GiftBoxTest, CoinsAreStoredBeforeTheyFly) {
  StartRun();
  Main->OpenGiftBox({{{50, COINS}}});
  Run(0.9s);
  EXPECT_EQ(Record().Coins, 5000u);
  for (const auto& button : State().Buttons) EXPECT_FALSE(button.Enabled) << button.Name;
  Run(0.3s);
  // The record already has the new total while the label still shows the old one, so leaving
  // during the flight loses no coins.
  EXPECT_EQ(Record().Coins, 5050u);
  EXPECT_TRUE(HasLabel("5,000"));
  WaitForLabel("5,050");
  EXPECT_TRUE(Play().Input);
}

TEST_F(GiftBoxTest, StockedBoostersAreKeptAndTheOthersActOnce) {
  StartRun();
  TapAll("ab");
  for (const auto& [reward, booster] : {std::pair{BOOSTER_UNDO, BoosterType::UNDO},
                                        {BOOSTER_RECALL, BoosterType::RECALL},
                                        {BOOSTER_SHUFFLE, BoosterType::SHUFFLE}}) {
    // Two of each go into stock and the bar keeps its tiles, which shows that they were not used
    // on arrival.
    const std::uint32_t before = GetBoosterInventoryCount(booster);
    Receive({{2, reward}});
    EXPECT_EQ(GetBoosterInventoryCount(booster), before + 2);
  }
  EXPECT_EQ(BarLetters(), "ab");

  Receive({{1, BOOSTER_CLEAN}});
  EXPECT_EQ(BarLetters(), "");
  // Amounts above one do not repeat the effect: three expands give one extra slot, and two
  // multiplier bonuses give 1 + 3 = 4 rather than 7.
  Receive({{3, BOOSTER_EXPAND}});
  EXPECT_EQ(Play().Slots, 8u);
  Receive({{2, BOOSTER_BONUS_X}});
  EXPECT_EQ(Play().Multiplier, 4);
  Receive({{1, BOOSTER_BONUS_TIME}});
  Run(7s);
  EXPECT_EQ(Play().Multiplier, 4);
  EXPECT_EQ(Record().Coins, 5000u);

  // Neither of these two can act any more.
  Receive({{1, BOOSTER_EXPAND, 1e9f}, {1, BOOSTER_CLEAN, 1e9f}, {50, COINS}});
  // The bar is already expanded and empty. The coins arrive although both other entries carry 1e9
  // as their third value, so rewards that cannot act are passed over.
  EXPECT_EQ(Record().Coins, 5050u);
}

TEST_F(GiftBoxTest, PlayResumesAfterAGiftThatHoldsNothing) {
  StartRun();
  Receive({});
  Receive({{0, BOOSTER_BONUS_X}});
  Receive({{1, static_cast<Data::GiftRewardType>(7)}});
  EXPECT_EQ(Logged.Count("No valid GiftRewardData"), 1);
  EXPECT_EQ(Play().Multiplier, 1);
}

TEST_F(GiftBoxTest, GiftsWaitForPopupsAndOpenOneAtATime) {
  StartRun();
  Parts->ScoringManager->BonusCounter->ApplyBonusXBooster();
  Parts->PopupManager->ShowSettingsPopup();
  Main->OpenGiftBox({{{10, COINS}}});
  Main->OpenGiftBox({{{1, COINS}}});
  Run(5s);
  EXPECT_FALSE(IsBoxShown());
  Press("Continue");
  // Long enough for the first gift's 10 coins but not for the second gift's one.
  Run(1.7s);
  EXPECT_EQ(Record().Coins, 5010u);
  WaitForInput();
  EXPECT_EQ(Record().Coins, 5011u);
  // The multiplier has not drained, although the popup and both gifts took longer than its window.
  EXPECT_EQ(Play().Multiplier, 4);
}

TEST_F(GiftBoxTest, TilesThatArriveDuringAGiftMatchOrAskForRescueAfterIt) {
  const struct {
    std::string Taps;
    Data::GiftRewardType Reward;
    std::size_t TilesLeft;
    Names Popups;
  } cases[] = {{"aaa", COINS, 0, {}},
               {"abcdefg", COINS, 7, {"OutOfSpacePopup"}},
               {"abcdefg", BOOSTER_EXPAND, 7, {}},
               {"abcdefg", BOOSTER_CLEAN, 0, {}}};
  for (const auto& [taps, reward, tilesLeft, popups] : cases) {
    SCOPED_TRACE(taps + std::string(EnumName(reward)));
    StartRun();
    TapAll(taps);
    Main->OpenGiftBox({{{1, reward}}});
    // In the middle of the gift the bar is as it was tapped: no match is made and no rescue
    // offered. Both are settled afterwards, and a full bar asks for rescue only if the reward made
    // no room.
    Run(1.5s);
    EXPECT_EQ(BarLetters(), taps);
    EXPECT_EQ(State().Popups, Names{});
    Run(3s);
    EXPECT_EQ(BarLetters().size(), tilesLeft);
    EXPECT_EQ(State().Popups, popups);
  }
}

TEST_F(GiftBoxTest, AGiftBetweenBoardsWaitsForTheNextAndAnEndingRunGivesItWithoutTheBox) {
  StartRun();
  Main->ShowNextBoard();
  // An expansion ends with its board, so eight slots here mean that the gift was held until the
  // new board was there.
  Receive({{1, BOOSTER_EXPAND}});
  EXPECT_EQ(Play().Slots, 8u);

  Main->OpenGiftBox({{{50, COINS}}});
  Main->QuitGame();
  // The run is ending, so the coins are stored at once and the box stays away.
  Run(0.8s);
  EXPECT_FALSE(IsBoxShown());
  EXPECT_EQ(Record().Coins, 5050u);
  WaitForScene("GameOver");
}

}  // namespace
}  // namespace Testing
