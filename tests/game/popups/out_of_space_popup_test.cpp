/*
 * Fills the bar and follows the rescue popup through each way out: paying for a clear, watching an
 * ad, giving up, or letting the countdown of 15 seconds end the run. The countdown must wait while
 * the shop, an ad or an error covers the popup, and must stop for good once a clear is paid. Most
 * waits are chosen to fall just before or after its end.
 */
#include "game/popups/out_of_space_popup.h"

#include "components/animation/character_animation_controller.h"
#include "game/popups/game_popup_manager.h"
#include "game/popups/rescue_test.h"

namespace Testing {
namespace {

class OutOfSpaceTest : public RescueTest {
 protected:
  [[nodiscard]] std::string Mood() const {
    const auto popup = Parts->PopupManager->GetCachedPopup<Game::OutOfSpacePopup>();
    // The mood is read from the animation that the popup's character is playing.
    return popup->GetNode().FindBelow<Components::CharacterAnimationController>()->AnimationName;
  }

  // The countdown stood at 10 when the cover came up, long ago.
  void ExpectCountdownResumes() {
    EXPECT_EQ(State().Popups, Names{"OutOfSpacePopup"});
    // With 10 left, the run still goes on after 9 seconds and is over after 11. A countdown that
    // ran under the cover would fail the first check, and one that started again at 15 the second.
    Run(9s);
    EXPECT_FALSE(Parts->IsRunEnding());
    Run(2s);
    EXPECT_TRUE(Parts->IsRunEnding());
  }
};

TEST_F(OutOfSpaceTest, AClearIsPaidOnceAndHappensWhenTheCoinsHaveLanded) {
  StartRun();
  const std::size_t tiles = Play().Tiles.size();
  RunOutOfSpace();
  EXPECT_EQ(Mood(), "Sad");
  const Vec2 clear = WaitForButton("Clear");
  EXPECT_FALSE(State().CanPress("Coins") || State().CanPress("Settings"));

  // Coins that are about to land must not be taken for the payment's.
  Run(13s);
  Parts->AwardCoins(100, Vec2{0});
  Run(0.6s);
  // Two taps in a row, but one payment: 5000 + 100 - 500 = 4600. A second charge would leave 4100.
  Driver->Tap(clear);
  Driver->Tap(clear);
  Run(0.6s);
  EXPECT_EQ(Record().Coins, 4600u);
  EXPECT_EQ(Mood(), "Happy");
  // Paid for, but not yet cleared, because the payment's own coins are still flying.
  EXPECT_EQ(BarLetters(), "abcdefg");
  EXPECT_FALSE(State().CanPress("Close") || State().CanPress("Slot"));

  WaitForInput();
  EXPECT_EQ(BarLetters(), "");
  EXPECT_EQ(Play().Tiles.size(), tiles);
  // Longer than the whole countdown, so one that was still running after the payment would end the
  // run here.
  Run(16s);
  EXPECT_FALSE(Parts->IsRunEnding());
  EXPECT_TRUE(State().CanPress("Coins") && State().CanPress("Settings"));

  // The next time starts afresh.
  TapAll("hijklmn");
  WaitForPopup("OutOfSpacePopup");
  EXPECT_EQ(Mood(), "Sad");
  Press("Clear");
  WaitForInput();
  EXPECT_EQ(Record().Coins, 4100u);
}

TEST_F(OutOfSpaceTest, AnUnpaidClearOpensTheShopAndTheCountdownWaits) {
  // One coin short of the 500 that a clear costs.
  StartRun({.Save = R"({"FTUEState":1,"Coins":499})"});
  RunOutOfSpace();
  Run(5s);
  Press("Clear");
  Run(20s);
  EXPECT_EQ(State().Popups, (Names{"OutOfSpacePopup", "ShopPopup"}));
  Press("Close");
  WaitFor("the shop to close", [&] { return !State().HasPopup("ShopPopup"); });
  EXPECT_EQ(Record().Coins, 499u);
  EXPECT_EQ(BarLetters(), "abcdefg");
  WaitForButton("Clear");
  ExpectCountdownResumes();
}

TEST_F(OutOfSpaceTest, AForfeitedAdShowsTheErrorAndTheCountdownWaits) {
  StartRun();
  RunOutOfSpace();
  Run(4.8s);
  Press("Slot");
  WaitForButton("AdClose");
  // Closing the ad after two seconds is too early to earn the spin; WatchAd waits 3.1.
  Run(2s);
  Press("AdClose");
  Run(20s);
  EXPECT_EQ(State().Popups, (Names{"OutOfSpacePopup", "ErrorPopup"}));
  Press("Continue");
  WaitForButton("Slot");
  ExpectCountdownResumes();
}

TEST_F(OutOfSpaceTest, GivingUpEndsTheRunAndOpensNothingMore) {
  for (const bool byButton : {true, false}) {
    SCOPED_TRACE(byButton);
    StartRun();
    RunOutOfSpace();
    if (byButton) {
      Press("Close");
    } else {
      // The two waits add up to 15.1 seconds and so step across the end of the countdown.
      Run(14.9s);
      EXPECT_FALSE(Parts->IsRunEnding());
    }
    Run(0.2s);
    EXPECT_TRUE(Parts->IsRunEnding());
    WaitFor("the game to be over", [&] {
      // Checked on every poll, so a popup that opened only for a moment on the way out is caught
      // too.
      EXPECT_EQ(State().Popups, Names{});
      return State().Scene == "GameOver";
    });
  }
}

TEST_F(OutOfSpaceTest, ABarThatFillsUnderAnotherPopupIsRescuedAfterIt) {
  StartRun();
  FillBar();
  Parts->PopupManager->ShowSettingsPopup();
  Run(2s);
  EXPECT_EQ(State().Popups, Names{"SettingsPopup"});
  Press("Continue");
  Run(3s);
  EXPECT_EQ(State().Popups, Names{"OutOfSpacePopup"});
}

TEST_F(OutOfSpaceTest, ALastTileThatMatchesNeedsNoRescue) {
  StartRun();
  // The seventh tile fills the last slot and also completes the a run. Every frame is watched,
  // since the popup must not even flash up before the match is made.
  TapAll("aabcdea");
  for (int frame = 0; frame < 180; ++frame) {
    Step();
    ASSERT_FALSE(Parts->PopupManager->HasActivePopups());
  }
  EXPECT_EQ(BarLetters(), "bcde");
}

TEST_F(OutOfSpaceTest, AClearThatCouldMoveNothingIsNotForSale) {
  StartRun();
  RunOutOfSpaceWithoutCells();
  WaitForButton("Slot");
  // The button is off, so it is tapped by its position; the coins must stay at 5000.
  Driver->Tap(State().FindButton("Clear")->Position);
  Run(2s);
  EXPECT_EQ(Record().Coins, 5000u);
  EXPECT_TRUE(State().CanPress("Slot") && State().CanPress("Close"));
}

}  // namespace
}  // namespace Testing
