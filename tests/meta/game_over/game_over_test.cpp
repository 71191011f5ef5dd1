/*
 * Ends runs with known scores and follows the game-over screen through pay-out, race and rank to
 * the next scene. ShowResult is the short way: it writes a score for the first theme and loads the
 * screen without any play. ScoreAndEndRun is the long way, through matches and the settings. Both
 * need the game to be launched first. The Home button can be pressed only after the race, so
 * WaitForButton("Home") separates what must hold as the screen starts from what holds at rest.
 */
#include <algorithm>

#include "components/scenes/themed_scene_loader.h"
#include "data/theme_progress_manager.h"
#include "engine/core/files.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/texture.h"
#include "game/board/board_component.h"
#include "meta/leaderboard/leaderboard_opponent_marker.h"
#include "platform/platform_main.h"
#include "support/loopback_backend.h"
#include "support/play_test.h"
#include "support/player_record.h"
#include "support/trees.h"

namespace Testing {
namespace {

using Components::Scenes::ThemedSceneLoader;
using Data::ThemeProgressManager::GetThemeHighScore;

std::string PlayerRank() { return SceneNode("Player/Rank").Get<Engine::Label>()->Text; }

class GameOverTest : public PlayTest {
 protected:
  void OpenMenu(std::string settings = "{}") {
    // With FTUEState at 1 the game opens on the menu instead of the tutorial.
    Launch({.Save = R"({"FTUEState":1,"Coins":100})", .Settings = std::move(settings)});
    WaitForButton("Play");
  }

  // As if a run had just ended with that score.
  void ShowResult(std::uint32_t score) {
    // The score is written to the active theme, so the theme has to be set first.
    Data::ThemeConfig::SetActiveConfig(ThemedSceneLoader::Instance()->ThemeConfigs().at(0));
    Data::ThemeProgressManager::UpdateActiveThemeHighscore(score);
    Engine::Scenes::Load("GameOver");
    Step(3);
  }

  // Plays up to at least that score, and gives the one that the run ended on.
  std::uint32_t ScoreAndEndRun(std::uint32_t points) {
    EnterRun();
    // With points of 0 nothing is played. A cleared board leaves no tiles to tap, hence the wait
    // for the next one.
    while (Play().Score < points) {
      WaitFor("a board", [&] { return Parts->Board->InputEnabled() && !Play().Tiles.empty(); });
      TapAll("aaa");
      WaitForSettledBar();
    }
    // The last points may still bring a gift, during which the settings do not open.
    WaitFor("the settings", [&] {
      if (State().Popups.empty() && Parts->Board->InputEnabled()) Press("Settings");
      return !State().Popups.empty();
    });
    Press("EndGame");
    WaitForScene("GameOver");
    // Reads Theme1 by name, so the run must have been played in that theme.
    return Data::ThemeProgressManager::GetThemeLastScore("Theme1");
  }
};

TEST_F(GameOverTest, PaysTheScoreOutAndEndsOnThePlayersRank) {
  // A coin for each full 1,000 points and a star for each full 10,000: 59,999 gives 59 and 5.
  const struct {
    std::uint32_t Score, Coins, Stars;
    bool Races;
  } cases[] = {{0, 0, 0, false},
               {999, 0, 0, false},
               {3000, 3, 0, false},
               {59'999, 59, 5, true},
               {4'000'000, 4000, 400, true}};
  OpenMenu();
  for (const auto& [score, coins, stars, races] : cases) {
    SCOPED_TRACE(score);
    // Taken again for each case, as the pay-outs add up in one record.
    const Data::UserData before = Record();
    ShowResult(score);
    EXPECT_EQ(PlayerRank(), "--");
    EXPECT_FALSE(State().CanPress("Home") || State().CanPress("Settings"));
    WaitForButton("Home");

    EXPECT_EQ(Record().Coins, before.Coins + coins);
    EXPECT_EQ(Record().Stars, before.Stars + stars);
    EXPECT_EQ(SceneNode("RankConfetti/Rain").IsActive(), races);
    const auto rows = Platform::PlatformMain::Leaderboards().GetHighScores(static_cast<int>(score));
    // The rank is one more than the number of rows with a higher score, so equal scores do not
    // push the player down. Fewer than three ahead brings the crown.
    const auto ahead = std::ranges::count_if(rows, [&](auto& row) { return row.Score > score; });
    EXPECT_EQ(PlayerRank(), std::to_string(ahead + 1));
    EXPECT_EQ(SceneNode("Player/Crown").IsActive(), ahead < 3);

    Run(1s);
    EXPECT_NEAR(SceneNode("Player").WorldPosition().x, 0, 0.01)
        << "the row must come to rest centred";
  }
  // The sums over all cases: 100 + 3 + 59 + 4000 = 4162 coins and 5 + 400 = 405 stars.
  EXPECT_TRUE(HasLabel("4,000,000") && HasLabel("4,162") && HasLabel("405"));
  EXPECT_EQ(SceneNode("Player/Crown").Get<Engine::Image>()->Sprite.Name(), "crown_gold");
  EXPECT_EQ(SceneNode("RankConfetti/Rain").Get<Engine::ParticleEmitter>()->Bursts[0].MaxCount, 100);
  EXPECT_EQ(Logged.Problems(), std::vector<std::string>());
}

TEST_F(GameOverTest, SavesTheRunsPayOutAsTheScreenStartsAndPaysItOnce) {
  OpenMenu();
  const Data::UserData before = Record();
  const auto expectPaid = [&](std::uint32_t coins, std::uint32_t stars) {
    EXPECT_EQ(Record().Coins, before.Coins + coins);
    EXPECT_EQ(Record().Stars, before.Stars + stars);
  };
  // Unlike ShowResult it writes no new score, so the screen finds no unpaid run.
  const auto enterAgain = [&] {
    Data::ThemeConfig::SetActiveConfig(ThemedSceneLoader::Instance()->ThemeConfigs().at(0));
    Engine::Scenes::Load("GameOver");
    WaitForButton("Home");
  };

  ShowResult(59'999);
  expectPaid(59, 5);
  EXPECT_EQ(SceneNode("Header/Coins/Amount").Get<Engine::Label>()->Text,
            std::to_string(before.Coins))
      << "the counter waits for the coins to land";
  WaitForButton("Home");
  expectPaid(59, 5);

  // The same run's screen once more: it shows the score and pays nothing.
  enterAgain();
  expectPaid(59, 5);
  EXPECT_TRUE(HasLabel("59,999"));

  // Killed before the next run's race has even begun: its pay-out is kept, and paid only once.
  ShowResult(12'000);
  Relaunch();
  WaitForButton("Play");
  expectPaid(59 + 12, 5 + 1);
  enterAgain();
  expectPaid(59 + 12, 5 + 1);
}

TEST_F(GameOverTest, TheRowCanBeDraggedBackToItsLowestOpponentAfterTheRace) {
  OpenMenu();
  ShowResult(70'000);
  WaitForButton("Home");
  ASSERT_FALSE(HasLabel("35"));
  // Six drags of 460 pixels, 2,760 in all, bring back the low end that the race left behind.
  for (int drag = 0; drag < 6; ++drag) {
    Driver->Down({40, 550});
    Driver->Move({500, 550});
    Driver->Up({500, 550});
  }
  Run(3s);
  EXPECT_TRUE(HasLabel("35"));
}

TEST_F(GameOverTest, PlayAgainLoadsOneRunHoweverOftenItIsTapped) {
  OpenMenu();
  ShowResult(1000);
  int loads = 0;
  ThemedSceneLoader::Instance()->OnSceneLoaded.Add(this, [&](const std::string&) { ++loads; });
  // Both places are noted while the buttons can be pressed; later taps land there whatever is
  // shown by then. The first tap is on PlayAgain, so the game and not the menu must load.
  const Vec2 playAgain = WaitForButton("PlayAgain"), home = WaitForButton("Home");
  for (int tap = 0; tap < 6; ++tap) {
    Driver->Tap(playAgain);
    Driver->Tap(home);
  }
  Run(4s);
  EXPECT_EQ(State().Scene, "GameScene");
  EXPECT_EQ(loads, 1);
}

TEST_F(GameOverTest, FromAFreshInstallTheWholeLoopKeepsCoinsStarsAndHighScoreAcrossARestart) {
  Launch();
  WaitForScene("GameScene_FTUE");
  const std::uint32_t firstCoins = Record().Coins;
  PlayTutorial();
  ScoreAndEndRun(0);
  Press("Home");

  Press("Play");
  const std::uint32_t best = ScoreAndEndRun(10'000);
  ASSERT_GE(best, 10'000u);
  Press("PlayAgain");
  const std::uint32_t second = ScoreAndEndRun(1000);
  Press("Home");
  WaitForButton("Play");
  const Data::UserData earned = Record();
  // Each run is rounded down by itself and gifts may add more, so the sum is a lower bound.
  EXPECT_GE(earned.Coins, firstCoins + best / 1000 + second / 1000);
  EXPECT_GE(earned.Stars, best / 10'000);

  Relaunch();
  WaitForButton("Play");
  EXPECT_EQ(Record().Coins, earned.Coins);
  EXPECT_EQ(Record().Stars, earned.Stars);
  EXPECT_EQ(GetThemeHighScore("Theme1"), best);
  // The last three digits are padded, so 12007 reads 12,007. This form fits scores below a
  // million.
  EXPECT_TRUE(HasLabel(fmt::format("{},{:03}", best / 1000, best % 1000)));
}

TEST_F(GameOverTest, RacesTheBackendsPlayersAndSubmitsTheScore) {
  const std::string picture = Engine::Files::Read(DataPath() + "/Icon.png");
  // The handler refers to picture, which has to outlive the server and so is declared before it.
  LoopbackServer pictures([&](const LoopbackServer::Request& request) {
    return request.Path == "/ada.png" ? LoopbackServer::Response{.Body = picture}
                                      : LoopbackServer::Response{.Status = 404};
  });
  LoopbackBackend backend;
  backend.AddRival({"1", "Ada", pictures.Url("/ada.png"), {{"theme1", 100}}});
  backend.AddRival({"2", "Bob", pictures.Url("/gone.png"), {{"theme1", 200}}});
  backend.AddRival({"3", "Cy", std::nullopt, {{"theme1", 300}}});
  Engine::Value settings;
  backend.AddTo(settings);

  OpenMenu(Engine::ToJson(settings));
  Press("Play");
  const std::uint32_t score = ScoreAndEndRun(1000);
  WaitForButton("Home");
  EXPECT_EQ(backend.Account().Scores.at("theme1"), static_cast<int>(score));

  const auto opponents = SceneNode("Race").FindAllBelow<Meta::LeaderboardOpponentMarker>();
  const auto& ada = *opponents.at(0);
  const auto& bob = *opponents.at(1);
  EXPECT_EQ(ada.EntryData().Name + bob.EntryData().Name, "AdaBob");
  // The player has also passed Cy, whose 300 stands just above Bob's 200, and so takes the place
  // above Bob's.
  EXPECT_EQ(PlayerRank(), std::to_string(bob.EntryData().Rank - 1));
  // Each alpha ends at 1, so a sum of 2 means that both pictures show.
  WaitFor("the avatars", [&] { return ada.AvatarImage->Color.A + bob.AvatarImage->Color.A == 2; });
  EXPECT_TRUE(ada.AvatarImage->Sprite.GetTexture()->File == picture);
  EXPECT_TRUE(bob.AvatarImage->Sprite.GetTexture()->File.starts_with("\xff\xd8"))
      << "a picture that is gone gives way to one of the fallback JPEGs";
}

}  // namespace
}  // namespace Testing
