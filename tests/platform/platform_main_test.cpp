/*
 * Checks the order of the platform's start-up and the behaviour of the fallback services that
 * stand in when no real ones are installed. Small replacement services make the order visible: one
 * takes a second, one never finishes and one logs when it is reached. Time is run in steps just
 * short of and just past the expected second.
 */
#include "platform/platform_main.h"

#include <algorithm>

#include "data/theme_config.h"
#include "data/theme_progress_manager.h"
#include "platform/stubs/platform_stubs.h"
#include "support/player_record.h"
#include "support/runtime_test.h"

namespace Platform {
namespace {

struct SlowLogin : IPlatformLogin {
  Task<> Login() override { co_await Delay(1s); }
};

struct UnansweredPermission : IPlatformNotifications {
  Task<> Initialize() override {
    Log::Info("asking for permission");
    // Never completes, so a start-up that waited for it would never end.
    co_await Until([] { return false; });
  }
};

struct CountingEntryPoint : Stubs::PlatformEntryPointHandlerStub {
  Task<> HandleEntryPointData() override {
    // Holding the log back by a frame shows that start-up waits for the handler to finish and does
    // not merely call it.
    co_await NextFrame();
    Log::Info("entered in session {}", Testing::Record().SessionCount);
  }
};

using PlatformMainTest = Testing::RuntimeTest;

TEST_F(PlatformMainTest, StartUpWaitsForSignInAndTheEntryPointButNotForThePermission) {
  PlatformMain::Install({.Login = std::make_unique<SlowLogin>(),
                         .EntryPointHandler = std::make_unique<CountingEntryPoint>(),
                         .Notifications = std::make_unique<UnansweredPermission>()});
  const auto start = PlatformMain::StartServices();
  Run(0.9s);
  // Loading the player's data has to wait for the login, which is still a tenth of a second from
  // done.
  EXPECT_FALSE(Logged.Has("[LOAD DATA]"));

  Await(start);
  EXPECT_TRUE(Logged.Has("asking for permission"));
  // The session is already counted as 1, so the record was loaded before the entry point was
  // handled.
  EXPECT_TRUE(Logged.Has("entered in session 1"));
}

TEST_F(PlatformMainTest, TheFallbackLeaderboardShowsThePlayerAtTheThemesHighScore) {
  Data::ThemeConfig::SetActiveConfig(
      std::make_shared<Data::ThemeConfig>(Data::ThemeConfig{.ThemeID = "Theme2"}));
  const auto playerScore = [](const Data::LeaderboardEntries& rows) {
    const auto found = std::ranges::find(rows, "Incognito", &Data::LeaderboardEntryData::Name);
    // A board without the player's row also counts as 0.
    return found == rows.end() ? 0 : found->Score;
  };
  auto& leaderboards = PlatformMain::Leaderboards();
  EXPECT_EQ(playerScore(Await(leaderboards.UpdateHighScores())), 0u);

  Data::ThemeProgressManager::UpdateActiveThemeHighscore(42'000);
  EXPECT_EQ(playerScore(Await(leaderboards.UpdateHighScores())), 42'000u);
  // The score passed in wins over the stored 42,000, so the board can follow a game in progress.
  EXPECT_EQ(playerScore(leaderboards.GetHighScores(700)), 700u);
}

TEST_F(PlatformMainTest, TheFallbackAdAndPurchaseSucceedAfterASecond) {
  std::vector<std::string> granted;
  PlatformMain::Ads().ShowRewardedAd(
      [&](bool success) { granted.push_back(success ? "spin" : ""); });
  PlatformMain::IAP().Purchase({.OfferId = "coins"}, [&](auto status, const auto& offer) {
    granted.push_back(status.Purchased && status.Consumed ? offer.OfferId : "");
  });
  // Both rewards are due after one second: none may be there at 0.9 s, and both must be at 1.1 s,
  // in the order they were asked for.
  Run(0.9s);
  EXPECT_TRUE(granted.empty());
  Run(0.2s);
  EXPECT_EQ(granted, (std::vector<std::string>{"spin", "coins"}));
}

}  // namespace
}  // namespace Platform
