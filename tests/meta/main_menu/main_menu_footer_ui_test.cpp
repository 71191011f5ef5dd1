/*
 * Drives the main menu through button presses and taps to check which social button its footer
 * offers, what that button opens and how often it acts. The web case installs its own social
 * service once the game is launched, then reads the counters through a reference taken before
 * ownership was handed over.
 */
#include "platform/platform_main.h"
#include "support/game_test.h"

namespace Testing {
namespace {

constexpr char s_returningPlayer[] = R"({"FTUEState":1})";

class FollowablePage : public Platform::IPlatformSocial {
 public:
  int Follows = 0, Invitations = 0;

  Task<bool> CanFollowPage() override { co_return Follows == 0; }
  Task<bool> FollowPage() override {
    // Counted before the delay, so CanFollowPage turns false at once and not a second later, when
    // the follow completes.
    ++Follows;
    co_await Delay(1s);
    co_return true;
  }
  void AddFriends() override { ++Invitations; }
};

using MainMenuFooterTest = GameTest;

TEST_F(MainMenuFooterTest, TheSocialButtonIsThereOnlyWhenTheBuildHasAPage) {
  Launch({.Save = s_returningPlayer});
  WaitForButton("Play");
  EXPECT_FALSE(State().FindButton("SocialPage") || State().FindButton("FollowPage"));
  Quit();

  Launch({.Settings = R"({"SocialPageUrl": "https://example.org/page"})"});
  Press("SocialPage");
  Run(0.5s);
  EXPECT_EQ(OpenedUrls, std::vector<std::string>{"https://example.org/page"});
}

TEST_F(MainMenuFooterTest, OnTheWebThePageIsFollowedOnce) {
  Launch({.Save = s_returningPlayer, .Platform = Engine::RuntimePlatform::Web});
  auto social = std::make_unique<FollowablePage>();
  const FollowablePage& page = *social;
  Platform::PlatformMain::Install({.Social = std::move(social)});

  const Vec2 follow = WaitForButton("FollowPage");
  // The taps fall at 0, 0.4, 0.8, 1.2 and 1.6 seconds, so some land during the one-second follow
  // and some after it.
  for (int tap = 0; tap < 5; ++tap) {
    Driver->Tap(follow);
    Run(0.4s);
  }
  Press("AddFriends");
  Run(0.5s);
  EXPECT_EQ(page.Follows, 1);
  EXPECT_EQ(page.Invitations, 1);
  EXPECT_FALSE(State().CanPress("FollowPage"));
}

}  // namespace
}  // namespace Testing
