/*
 * Plays the tutorial from its first board into the game that follows, mostly by taps on what the
 * screen shows. WaitForBoard waits until a board takes input and then sets Main and Parts, so it
 * has to come before the helpers that use them. HintedTile turns the finger's ring into a tile,
 * FollowTheFinger taps three such tiles, and ClearBoard lets an automatic player finish the board.
 * The tests then check the countdown, the hand-over to the game and the ways to leave early.
 */
#include <algorithm>
#include <set>

#include "components/application/startup_state.h"
#include "data/theme_config.h"
#include "drive/auto_player.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "game/session_tracking.h"
#include "meta/cheats/cheats_manager.h"
#include "support/play_test.h"
#include "support/player_record.h"
#include "support/trees.h"

namespace Game {
namespace {

using Testing::SceneNode;
constexpr char s_scene[] = "GameScene_FTUE";
constexpr char s_completePrompt[] = "Tap to start playing";

class Tutorial : public Testing::PlayTest {
 protected:
  using Shown = Drive::PlayState::Tile;

  void Begin(Testing::GameSetup setup = {}) {
    Launch(std::move(setup));
    WaitForBoard(0);
  }

  void WaitForBoard(int index) {
    WaitFor("the tutorial's board", [&] {
      const auto state = State();
      return state.Scene == s_scene && state.Play->BoardIndex == index && state.Play->Input;
    });
    Main = Engine::Scenes::Find<GameMain>();
    Parts = Main->Components;
  }

  void ClearBoard() {
    Drive::AutoPlayer player(*Driver);
    WaitFor("the last tile to be taken", [&] {
      player.PlayMove();
      return Play().Tiles.empty();
    });
  }

  static void SkipBoard() {
    Meta::CheatsManager::Instance().OnCheatEvent.Raise(Meta::CheatEventID::SkipBoard);
  }

  [[nodiscard]] static bool IsFingerShown() { return SceneNode("Finger").IsShown(); }
  [[nodiscard]] static std::string_view Acting() {
    return SceneNode("TutorialPanel").FindBelow<Engine::Skeleton>()->CurrentAnimation();
  }

  // The topmost tile under the finger's ring.
  [[nodiscard]] Shown HintedTile() const {
    const Vec2 ring = Drive::WindowPixelAt(
        Engine::Camera::WorldToScreen().Apply(SceneNode("ImpactRing").WorldPosition()));
    // The first tile within 10 pixels wins, so this is the topmost one only as long as Tiles lists
    // the upper ones first.
    for (const Shown& tile : Play().Tiles) {
      if (Engine::Distance(tile.Position, ring) < 10) return tile;
    }
    throw std::runtime_error("The finger points at no tile");
  }

  // Idles, and takes what the finger shows, until that makes a match.
  void FollowTheFinger() {
    std::set<std::string> icons;
    for (int i = 0; i < 3; ++i) {
      // The finger has to stay away for four seconds and then come within two more, so the hint is
      // due after 4 to 6 seconds of idling.
      Run(4s);
      EXPECT_FALSE(IsFingerShown());
      WaitFor("the finger", IsFingerShown, 2s);
      const Shown tile = HintedTile();
      EXPECT_TRUE(tile.Free);
      icons.insert(tile.Icon);
      Driver->Tap(tile.Position);
    }
    EXPECT_EQ(icons.size(), 1u);
    WaitFor("the match", [&] { return Play().BarIcons.empty(); });
  }

  void ExpectPanelClearOfThePuzzle() {
    // The window stays at the last size, 540 by 960, for the steps that come after.
    for (const Vec2 size : {Vec2(720, 960), Vec2(450, 1050), Vec2(540, 960)}) {
      Driver->Resize(size);
      Step(2);
      const Rect panel = SceneNode("TutorialPanel").WorldRect();
      for (const auto& area : {Parts->Transforms.Board, Parts->Transforms.TileBar}) {
        EXPECT_TRUE(panel.Intersection(area->WorldRect()).IsEmpty()) << area->Name << size.x;
      }
    }
  }
};

class ThemedTutorial : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(ThemedTutorial, GuidesANewPlayerIntoTheGame) {
  // Doubled braces are fmt's way to write one, so theme 2 saves
  // {"Coins":1,"InitalThemeID":"theme2"}. The theme's number serves as the seed as well.
  Begin({.Save = fmt::format(R"({{"Coins":1,"InitalThemeID":"theme{}"}})", GetParam()),
         .Seed = static_cast<std::uint64_t>(GetParam())});
  Step(2);
  EXPECT_EQ(Acting(), "Speaking");
  FollowTheFinger();
  Run(3s);
  EXPECT_EQ(Acting(), "Normal");
  ClearBoard();

  WaitForBoard(1);
  FollowTheFinger();
  ExpectPanelClearOfThePuzzle();
  // Reaching the second board must not yet mark the tutorial as done.
  EXPECT_EQ(Testing::Record().FTUEState, 0u);
  ClearBoard();

  WaitForLabel("(5)");
  EXPECT_EQ(SceneNode("TutorialPanel").FindAllBelow<Engine::Skeleton>().size(), 1u);
  EXPECT_EQ(SessionTracking::Instance()->BoardsPlayed, 0u);
  WaitForLabel("(1)");
  EXPECT_TRUE(SceneNode("TutorialConfetti").IsShown());
  WaitForScene("GameScene");
  EXPECT_EQ(Data::ThemeConfig::ActiveConfig()->SceneLoaderManifest->Alias,
            fmt::format("GameScene_Theme{}", GetParam()));
  EXPECT_EQ(Logged.Problems(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(, ThemedTutorial, testing::Values(1, 2, 3));

TEST_F(Tutorial, AFreshInstallReportsItsFunnelLeavesOnATapAndNeverReturns) {
  Begin();
  ClearBoard();
  WaitForBoard(1);
  ClearBoard();
  WaitForLabel(s_completePrompt);
  Press("Coins");
  Driver->Tap({270, 400});
  // One second is less than the countdown needs from (5) to (1), so it is a tap that leaves. Two
  // presses must still start only one load.
  Run(1s);
  EXPECT_EQ(State().Scene, "GameScene");
  EXPECT_EQ(Logged.Count("Scene \"GameScene\" started loading"), 1);
  for (const char* step :
       {"first_click", "first_match", "tutorial_board1_complete", "tutorial_complete"}) {
    EXPECT_EQ(Logged.Count(fmt::format(R"("Step ID":"{}")", step)), 1) << step;
  }
  Relaunch();
  WaitForScene("MainMenu");
}

TEST_F(Tutorial, TheFingerGoesRoundFollowsAResizeAndGivesUpAfterAShuffle) {
  Begin();
  WaitFor("the finger", IsFingerShown);
  const Shown first = HintedTile();
  Driver->Resize({720, 960});
  Step(2);
  // Column and row are compared because the tile's pixels move with the window.
  EXPECT_EQ(std::pair(HintedTile().Col, HintedTile().Row), std::pair(first.Col, first.Row));
  Run(5s);
  EXPECT_NE(HintedTile().Col, first.Col);

  Press("Shuffle");
  // Eight seconds is well past the six within which the finger otherwise shows itself.
  Run(8s);
  EXPECT_FALSE(IsFingerShown());
}

TEST_F(Tutorial, SkippingItsBoardsEndsItEvenWhenItWasTheFirstScene) {
  Launch();
  // Begin would wait for the board in the same call and leave no moment to name the first scene.
  Components::StartupState::Instance().FirstSceneOverride = "Tutorial_Theme1";
  for (const int board : {0, 1}) {
    WaitForBoard(board);
    // Too few pictures to fill the bar.
    std::set<std::string> icons;
    for (const Shown& tile : Play().Tiles) icons.insert(tile.Icon);
    // Two of each picture can lie in the bar without a match. With seven slots, three pictures
    // take at most 3 * 2 = 6.
    EXPECT_LT(icons.size() * 2, Play().Slots);
    SkipBoard();
  }
  WaitForLabel(s_completePrompt);
  WaitForScene("GameScene");
}

TEST_F(Tutorial, EndingTheGameLeadsOnToAPlayableBoard) {
  Begin();
  Press("Settings");
  Press("EndGame");
  WaitForScene("GameOver");
  Press("PlayAgain");
  // Play is tested before it is read, since a scene without a board in it need not have one.
  WaitFor("a board", [&] { return State().Play && State().Play->Input; });
  ClearBoard();
}

}  // namespace
}  // namespace Game
