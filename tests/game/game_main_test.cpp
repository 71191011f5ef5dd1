/*
 * Plays whole runs through the pointer and then ends runs at awkward moments, checking that the
 * score is stored and that nothing starts again. Scores are read back from the theme's progress
 * after the game over scene has come up, in one case after a relaunch. The last test watches the
 * time factor that components see in each frame.
 */
#include "data/theme_config.h"
#include "data/theme_progress_manager.h"
#include "drive/auto_player.h"
#include "engine/scene/scenes.h"
#include "game/board/board_component.h"
#include "game/difficulty/difficulty_manager.h"
#include "game/popups/game_popup_manager.h"
#include "game/scoring/scoring_manager.h"
#include "support/play_test.h"
#include "utils/time/time_scale.h"

namespace Game {
namespace {

struct RunCase {
  const char* Theme;
  int FramesPerSecond;
};

class WholeRun : public Testing::PlayTest, public testing::WithParamInterface<RunCase> {};

TEST_P(WholeRun, IsPlayedThroughThePointerAndItsScoreIsKept) {
  StartRun({}, GetParam().Theme);
  // The theme's own shapes, but three pictures: those cannot fill the bar, whatever the deal.
  auto steps = Data::ThemeConfig::ActiveConfig()->DifficultyAdjustments->Adjustments;
  // With runs of three, at most two of each picture can wait unmatched, which is six tiles.
  for (Data::DifficultyAdjustment& step : steps) step.UniqueIconCount = 3;
  Parts->DifficultyManager->SetDifficultyAdjustments(steps);
  // The board already on show was built from the old steps, so a new one is needed for the changed
  // table to count.
  Main->ShowNextBoard();

  Drive::AutoPlayer player(*Driver, Engine::LongSeconds(1. / GetParam().FramesPerSecond));
  for (int board = 0; board < 3; ++board) ASSERT_TRUE(player.PlayBoard());
  // Points still in flight would be missing from the score read here, yet the ending run adds
  // them, and the two would differ.
  WaitForInput();
  const std::uint32_t score = Play().Score;
  EXPECT_GT(score, 10000u);

  Press("Settings");
  Press("EndGame");
  WaitForScene("GameOver");
  // After a relaunch the high score can only come from what was saved.
  Relaunch();
  Run(1s);
  EXPECT_EQ(Data::ThemeProgressManager::GetThemeHighScore(GetParam().Theme), score);
}

INSTANTIATE_TEST_SUITE_P(, WholeRun,
                         testing::Values(RunCase{"Theme1", 60}, RunCase{"Theme1", 15},
                                         RunCase{"Theme2", 20}, RunCase{"Theme3", 30}),
                         [](const auto& test) {
                           // GoogleTest wants unique names made of letters, digits and
                           // underscores; this gives, for example, Theme1At60.
                           return fmt::format("{}At{}", test.param.Theme,
                                              test.param.FramesPerSecond);
                         });

using BoardLoop = Testing::PlayTest;

TEST_F(BoardLoop, ABoardWithoutTilesDoesNotHoldPlay) {
  StartRun();
  for (const int layers : {1, 3}) {
    DealBoard({.Layers = layers, .InitalLayerTileCount = 0, .LayerTileCount = 0});
    EXPECT_TRUE(Play().Tiles.empty());
  }
  // A button that still answers shows that neither empty board left play locked.
  Press("Settings");
  WaitForPopup("SettingsPopup");
}

using EndingRun = Testing::PlayTest;

TEST_F(EndingRun, BetweenTwoBoardsStillStoresTheScore) {
  StartRun();
  Parts->ScoringManager->ScoreCounter->AddToScore(700);
  Main->ShowNextBoard();
  // Two frames on, the old tiles are gone and the new ones not yet dealt, which is the gap this
  // test needs.
  Step(2);
  ASSERT_TRUE(Play().Tiles.empty());
  Main->QuitGame();
  WaitForScene("GameOver");
  EXPECT_EQ(Data::ThemeProgressManager::GetThemeLastScore("Theme1"), 700u);
}

TEST_F(EndingRun, CountsThePointsThatAreStillInTheAir) {
  StartRun();
  DealBoard({.Layers = 1, .InitalLayerTileCount = 3});
  TapAll("aaa");
  // The first match is worth 100 points, and quitting now catches them before they reach the
  // counter.
  WaitFor("the match", [&] { return Parts->ScoringManager->HasPointsInFlight(); });
  Main->QuitGame();
  WaitForScene("GameOver");
  EXPECT_EQ(Data::ThemeProgressManager::GetThemeLastScore("Theme1"), 100u);
}

TEST_F(EndingRun, RestartsNothing) {
  StartRun();
  Main->QuitGame();
  Run(0.4s);
  // Each of these calls could bring play back or open something while the run is ending. All must
  // be ignored, so the index stays 0 and the input stays off.
  Main->QuitGame();
  Main->ShowNextBoard();
  Parts->Board->OnBoardReady.Raise();
  Parts->EnableGameplayComponents(PlayHold::RunEnding);
  EXPECT_FALSE(Parts->PopupManager->ShowErrorPopup());
  EXPECT_FALSE(Play().Input);
  EXPECT_EQ(Play().BoardIndex, 0);
  WaitForScene("GameOver");
}

// Reads the frame's factor in its update, as the tile bar and the leaderboard strip do.
struct TimeScaleReader : Engine::Component {
  void Update() override { Seen = Quillbay::Utils::TimeScale::GetTimeScale(); }
  float Seen = 0;
};

TEST_F(EndingRun, EveryPartOfTheSceneMovesByTheFramesOwnTimeScale) {
  Launch({.Save = R"({"FTUEState":1})"});
  WaitForButton("Play");
  // Made before the scene, so it is updated before the scene's own components.
  Node& node = Engine::Scenes::SceneRoot().AddChild("Reader");
  auto& reader = node.Add<TimeScaleReader>();
  // The reader is used by reference after the change of scene, so its node has to outlive the
  // menu.
  node.KeepAcrossScenes();
  Press("Play");
  EnterRun();
  // One unit is a sixtieth of a second and the factor stops at 4: 50 ms gives 3, while 100 ms
  // would give 6 and is cut. Neighbouring steps differ, so a factor left over from the frame
  // before would show.
  for (const float milliseconds : {16.667f, 50.f, 33.333f, 100.f, 16.667f}) {
    Step(1, Engine::LongSeconds(milliseconds / 1000));
    EXPECT_NEAR(reader.Seen, std::min(milliseconds * 60 / 1000, 4.f), 1e-3) << milliseconds;
  }
}

}  // namespace
}  // namespace Game
