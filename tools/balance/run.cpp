/*
 * Plays one run of a theme with an automatic player and collects its figures. The game starts on a
 * temporary folder with a save written beforehand, and is driven until the button to play again
 * appears. Gifts are counted as they arrive, while score, coins and stars are read from the game's
 * own records at the end.
 */
#include "balance/run.h"

#include <stdexcept>

#include "components/application/application_scene_names.h"
#include "components/application/startup_state.h"
#include "data/theme_config.h"
#include "data/theme_progress_manager.h"
#include "data/user_data_manager.h"
#include "drive/auto_player.h"
#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "game/game_components.h"
#include "meta/leaderboard/hud_leaderboard.h"
#include "support/paths.h"

namespace Balance {
namespace {

// At an even second a tap, every plain match would fall on the very end of the multiplier's window.
constexpr double s_unevenness = 0.5;

Engine::RuntimeOptions AfterTheTutorial(const std::string& folder, std::uint32_t seed,
                                        std::string& error) {
  Engine::Files::Replace(folder + "/VX-game-data.json", R"({"FTUEState":1})");
  auto options = Vexmoor::MakeRuntimeOptions({.PersistentDataPath = folder, .Seed = seed});
  // Only the first error is kept, since later ones may merely follow from it.
  options.LogSink = [&error](Log::Level level, std::string_view text) {
    if (level == Log::Level::Error && error.empty()) error = text;
  };
  return options;
}

int BoosterStock() {
  std::uint32_t count = 0;
  for (const auto& booster : Data::UserDataManager::Instance().GetData().Boosters) {
    count += booster.Amount;
  }
  return static_cast<int>(count);
}

}  // namespace

RunResult PlayRun(const std::string& themeId, std::uint32_t seed, Pace pace) {
  RunResult result;
  std::string error;
  // The folder and the error text are declared before the driver so that they outlive it; its log
  // sink writes to the text by reference.
  const Testing::TempFolder folder;
  Drive::Driver driver(AfterTheTutorial(folder.Path(), seed, error));
  Components::StartupState::Instance().FirstSceneOverride =
      Components::ApplicationSceneNames::GetGameSceneAlias(themeId);

  Drive::AutoPlayer player(driver, Engine::LongSeconds(1. / pace.FramesPerSecond));
  player.ThinkingTime = Engine::LongSeconds(pace.SecondsPerTap);
  player.Unevenness = s_unevenness;
  // The player gets the same seed as the game, so both sides of a run follow from one number.
  player.Chance.seed(seed);

  player.WaitForButton("Shuffle");
  const auto strip = Engine::Scenes::Find<Game::GameComponents>()->HUDLeaderboard;
  strip->OnGiftReceived.Add(strip.Get(), [&result](const Data::GiftData&) { ++result.Gifts; });
  const int firstStock = BoosterStock();
  const Engine::LongSeconds start = driver.Clock().Elapsed();
  result.BoardsCleared = player.PlayRun();
  // Measured on the driver's clock and cut to whole seconds, without the time before the first
  // button appeared.
  result.Seconds = static_cast<int>((driver.Clock().Elapsed() - start).count());
  player.WaitForButton("PlayAgain");
  // One logged error discards the run, even if it was played to the end.
  if (!error.empty()) throw std::runtime_error(error);

  const Data::UserData& record = Data::UserDataManager::Instance().GetData();
  result.Score = static_cast<int>(Data::ThemeProgressManager::GetThemeLastScore(themeId));
  result.Coins = static_cast<int>(record.Coins);
  result.Stars = static_cast<int>(record.Stars);
  // Subtracting the first stock leaves out the boosters that the player began with.
  result.Boosters = BoosterStock() - firstStock;
  result.StarsToUnlock = static_cast<int>(Data::ThemeConfig::ActiveConfig()->StarsToUnlock);
  return result;
}

}  // namespace Balance
