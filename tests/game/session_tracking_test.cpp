/*
 * Checks when an ad is due between boards, and that the next board or the game over scene waits
 * until it is closed. One test puts values straight into the tracking object; the others play
 * small boards of a single run of three, with a save of nine sessions so that the player counts as
 * a regular. Having bought anything stops the ads.
 */
#include "game/session_tracking.h"

#include "data/user_data_manager.h"
#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "support/play_test.h"
#include "support/player_record.h"

namespace Game {
namespace {

using Interstitials = Testing::PlayTest;

TEST_F(Interstitials, AreDueEveryThirdBoardForRegularsWhoHaveBoughtNothing) {
  StartRun();
  const auto tracking = SessionTracking::Instance();
  const struct {
    std::uint32_t Purchases, Sessions, Boards, Interval;
    bool Due;
  } cases[] = {{0, 5, 3, 3, true},  {0, 9, 6, 3, true},  {0, 5, 4, 3, false}, {0, 5, 0, 3, false},
               {0, 4, 3, 3, false}, {1, 5, 3, 3, false}, {0, 5, 0, 0, true},  {0, 5, 3, 0, false}};
  for (const auto& test : cases) {
    Data::UserData record;
    record.PurchasesMade = test.Purchases;
    record.SessionCount = test.Sessions;
    Data::UserDataManager::Instance().SetData(record, false, false);
    tracking->BoardsPlayed = test.Boards;
    tracking->Config = std::make_shared<SessionTrackingConifg>(
        SessionTrackingConifg{{.BoardsBeforeInterstitial = test.Interval}});
    EXPECT_EQ(tracking->ShouldShowInterstitial(), test.Due) << "case " << &test - cases;
  }

  // A second component must not take the place of the first, which holds the count of boards.
  Engine::Scenes::SceneRoot().AddChild("Second").Add<SessionTracking>();
  EXPECT_EQ(SessionTracking::Instance(), tracking);
  EXPECT_TRUE(Logged.Has("GameSessionTracking has already been created"));
}

TEST_F(Interstitials, HoldBackTheNextBoardAndTheEndOfTheRun) {
  StartRun({.Save = R"({"FTUEState":1,"SessionCount":9})"});
  const Data::DifficultyAdjustment oneRun{.Layers = 1, .InitalLayerTileCount = 3};
  DealBoard(oneRun);
  TapAll("aaa");
  WaitFor("the third board", [&] { return Play().BoardIndex == 2 && Play().Input; });

  // Clearing the third board makes the ad due, so the index stays at 2 until the ad is closed.
  TapAll("aaa");
  WaitForButton("AdClose");
  EXPECT_EQ(Play().BoardIndex, 2);
  Press("AdClose");
  WaitForInput();
  EXPECT_EQ(Play().BoardIndex, 3);

  // Two more boards bring the count to six, the next multiple, so this time the end of the run has
  // to wait.
  DealBoard(oneRun);
  DealBoard(oneRun);
  Press("Settings");
  Press("EndGame");
  WaitForButton("AdClose");
  EXPECT_EQ(State().Scene, "GameScene");
  Press("AdClose");
  WaitForScene("GameOver");
}

TEST_F(Interstitials, ARunEndedJustAfterAClearedBoardShowsOnlyOne) {
  StartRun({.Save = R"({"FTUEState":1,"SessionCount":9})"});
  DealBoard({.Layers = 1, .InitalLayerTileCount = 3});
  SessionTracking::Instance()->BoardsPlayed = 3;
  TapAll("aaa");
  WaitFor("the board to be cleared", [&] { return !Play().Input; });
  Run(0.8s);
  Main->QuitGame();
  // The ad for the cleared board has not come up yet although the run was already ended. Once it
  // is closed the scene must change directly; a second ad would hold it back.
  Run(0.5s);
  EXPECT_FALSE(State().FindButton("AdClose"));
  Press("AdClose");
  WaitForScene("GameOver");
}

TEST_F(Interstitials, StopOnceAPurchaseOfTheLastRunIsDelivered) {
  // Written before the launch, so that the purchase is waiting to be delivered when the game
  // starts.
  Engine::Files::Replace(Folder.Path() + "/test-store-purchases.json",
                         R"([{"ProductId":"coins_small","TransactionId":"a"}])");
  Launch({.Save = R"({"FTUEState":1,"SessionCount":9})"});
  WaitForLabel("2,000");
  WaitForNoPopup();
  EXPECT_EQ(Testing::Record().PurchasesMade, 1u);

  Press("Play");
  EnterRun();
  const Data::DifficultyAdjustment oneRun{.Layers = 1, .InitalLayerTileCount = 3};
  DealBoard(oneRun);
  TapAll("aaa");
  WaitFor("the third board", [&] { return Play().BoardIndex == 2 && Play().Input; });
  TapAll("aaa");
  // Waits for either outcome, so an unwanted ad fails the check below and not the wait.
  WaitFor("the fourth board or an ad", [&] {
    return State().FindButton("AdClose") || (Play().BoardIndex == 3 && Play().Input);
  });
  EXPECT_FALSE(State().FindButton("AdClose"));
}

}  // namespace
}  // namespace Game
