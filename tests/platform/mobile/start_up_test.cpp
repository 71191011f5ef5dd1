/*
 * Launches the whole game, screens included, and checks what the mobile services leave behind
 * after start-up: a quiet log, a steady avatar for an offline player and the first theme chosen by
 * a deferred link. The saved record outlives each Launch within a test, so later launches meet the
 * player that earlier ones made.
 */
#include <gmock/gmock.h>

#include "data/theme_config.h"
#include "data/user_data_manager.h"
#include "platform/platform_main.h"
#include "support/game_test.h"
#include "support/player_record.h"

namespace Testing {
namespace {

class MobileStartUpTest : public GameTest {
 protected:
  std::string InitialThemeAfter(const std::string& link) {
    // The link is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
    Launch({.Settings = R"({"Adjust":{"DeferredDeepLink":")" + link + R"("}})"});
    Step(2);
    return Record().InitalThemeID;
  }
};

TEST_F(MobileStartUpTest, TheDefaultBuildStartsOfflineAtOnceAndQuietly) {
  Launch();
  Step(2);
  EXPECT_TRUE(Logged.Has("Attribution client: event first_open"));
  WaitForScene("GameScene_FTUE");
  EXPECT_THAT(Logged.Problems(), testing::IsEmpty());
}

TEST_F(MobileStartUpTest, AnOfflinePlayerKeepsOneFace) {
  Launch();
  WaitForScene("GameScene_FTUE");
  const auto& player = Platform::PlatformMain::PlayerInfo();
  const std::string first = player.GetProfileImageURL();
  // Repeated asking would expose a picture drawn anew for each call.
  for (int ask = 0; ask < 20; ++ask) ASSERT_EQ(player.GetProfileImageURL(), first);
}

TEST_F(MobileStartUpTest, ADeferredLinkChoosesOnlyANewPlayersTheme) {
  // An unknown theme falls back to "theme1". That choice is not final, as the next launch with a
  // valid link still changes it.
  EXPECT_EQ(InitialThemeAfter("vexmoor://Theme99"), "theme1");
  EXPECT_EQ(InitialThemeAfter("vexmoor://Theme2"), "theme2");
  WaitForScene("GameScene_FTUE");
  EXPECT_EQ(Data::ThemeConfig::ActiveConfig()->ThemeID, "Theme2");

  // From here on the player no longer counts as new, so the link to Theme3 leaves "theme2" in
  // place.
  Data::UserDataManager::Instance().ChangeData(
      Data::ViewUpdate::Immediate, [&](Data::UserData& record) { record.FTUEState = 1; });
  EXPECT_EQ(InitialThemeAfter("vexmoor://Theme3"), "theme2");
}

}  // namespace
}  // namespace Testing
