/*
 * Turns the theme carousel of the main menu and checks the title, lock text, preview pictures and
 * Play button of the theme in view. Each test starts from a saved record that decides which themes
 * are unlocked and which comes first. The last one sends taps faster than the menu can follow, to
 * show that a turn or a scene change shuts out further input.
 */
#include "data/theme_config.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "meta/theme_selector/theme_tiles_preview_component.h"
#include "support/game_test.h"

namespace Testing {
namespace {

class ThemeSelectorTest : public GameTest {
 protected:
  // The record is a fragment of JSON fields placed inside the saved object; the doubled braces are
  // literal ones to fmt.
  void OpenMenu(std::string_view record) {
    Launch({.Save = fmt::format(R"({{"FTUEState":1,{}}})", record)});
    WaitForButton("Next");
  }

  // Waiting for the button again lets the turn finish, since taps made during a turn are ignored.
  void Turn(const std::string& button, const std::string& title) {
    Press(button);
    WaitForLabel(title);
    WaitForButton(button);
  }

  static std::string PreviewPictures() {
    std::string names;
    const auto& root = Engine::Scenes::SceneRoot();
    for (const auto& tile : root.FindAllBelow<Meta::ThemePreviewTile>(Engine::Search::ActiveOnly))
      names += tile->GetNode().Find("Picture")->Get<Engine::Image>()->Sprite.Name() + " ";
    return names;
  }
};

TEST_F(ThemeSelectorTest, WalksRoundThroughUnlockedLockedAndComingSoonThemes) {
  OpenMenu(R"("Stars":25,"_themesProgress":[{"Id":"Theme2","HighScore":48700}])");
  EXPECT_TRUE(HasLabel("Coral Cove") && HasLabel("48,700"));
  EXPECT_TRUE(State().CanPress("Play"));
  EXPECT_EQ(PreviewPictures(), "crab fish whale turtle shell anchor ");

  Turn("Next", "Candy Peaks");
  EXPECT_TRUE(HasLabel("75 stars to unlock"));
  EXPECT_FALSE(State().FindButton("Play"));
  // A locked theme reveals three pictures and hides the other three.
  EXPECT_EQ(PreviewPictures(), "lollipop doughnut chocolate mystery mystery mystery ");

  Turn("Next", "Frosty Falls");
  EXPECT_TRUE(HasLabel("Coming soon"));
  EXPECT_FALSE(State().FindButton("Play"));

  // Next leads from the last theme to the first, and Prev goes back across the same seam.
  Turn("Next", "Sunny Orchard");
  EXPECT_TRUE(State().CanPress("Play"));
  Turn("Prev", "Frosty Falls");
  EXPECT_EQ(Logged.Problems(), std::vector<std::string>());
}

TEST_F(ThemeSelectorTest, TheInitialThemeIsPlayableWithoutStars) {
  // Written in lower case, while the theme's own ID is Theme3: the match ignores case.
  OpenMenu(R"("InitalThemeID":"theme3")");
  EXPECT_TRUE(HasLabel("Candy Peaks"));
  Press("Play");
  WaitForScene("GameScene");
  EXPECT_EQ(Data::ThemeConfig::ActiveConfig()->ThemeID, "Theme3");
}

TEST_F(ThemeSelectorTest, OfTapsInQuickSuccessionOnlyTheFirstCounts) {
  OpenMenu(R"("Stars":25)");
  const Vec2 play = WaitForButton("Play"), prev = WaitForButton("Prev");
  const Vec2 settings = WaitForButton("Settings"), coins = WaitForButton("Coins");
  // No frame runs between these taps. One step back leads to Sunny Orchard; a second would reach
  // Frosty Falls, and Play would leave the menu.
  for (const Vec2 point : {prev, prev, play}) Driver->Tap(point);
  Run(3s);
  ASSERT_TRUE(HasLabel("Sunny Orchard"));

  Driver->Tap(play);
  WaitFor("the game", [&] {
    for (const Vec2 point : {play, prev, settings, coins}) {
      // The scene is checked before each tap, so that none lands in the game itself. Settings or
      // Coins would open a popup if they still reacted.
      if (State().Scene == "MainMenu") Driver->Tap(point);
    }
    EXPECT_TRUE(State().Popups.empty());
    return State().Scene == "GameScene";
  });
  EXPECT_EQ(Data::ThemeConfig::ActiveConfig()->ThemeID, "Theme1");
}

}  // namespace
}  // namespace Testing
