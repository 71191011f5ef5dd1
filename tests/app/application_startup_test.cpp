/*
 * Launches the game with prepared save data and follows it from the Startup scene to the tutorial,
 * the menu or a themed game scene. The save decides the way: without FTUEState the tutorial opens,
 * with FTUEState 1 the menu does. Later tests replace scenes and asset bundles through
 * ThemedSceneLoader and change the music volume in the settings popup.
 */
#include "components/application/startup_state.h"
#include "components/scenes/themed_scene_loader.h"
#include "engine/ui/slider.h"
#include "support/game_test.h"
#include "support/player_record.h"
#include "utils/audio_manager.h"
#include "utils/loading/asset_bundle_loader.h"

namespace Testing {
namespace {

using Components::StartupState;
using Components::Scenes::ThemedSceneLoader;
using Quillbay::Utils::Loading::AssetBundleLoader;
using Quillbay::Utils::Sound::AudioManager;

class ApplicationStartupTest : public GameTest {
 protected:
  void OpenMenu() {
    Launch({.Save = R"({"FTUEState": 1, "SessionCount": 3, "MusicVolume": 0.25})"});
    WaitForButton("Settings");
  }
};

// Stored theme ids that cannot be played fall back to Theme1, be they empty, unknown or shaped
// like a path. The save key is spelled InitalThemeID; the theme2 case shows that it is read under
// that name.
TEST_F(ApplicationStartupTest, ANewPlayerGetsTheTutorialOfAPlayableTheme) {
  const std::pair<const char*, const char*> cases[] = {
      {"theme2", "Theme2"}, {"", "Theme1"}, {"theme4", "Theme1"}, {"../x", "Theme1"}};
  for (const auto& [stored, played] : cases) {
    Launch({.Save = fmt::format(R"({{"SessionCount": 1, "InitalThemeID": "{}"}})", stored)});
    WaitForScene("GameScene_FTUE");
    EXPECT_EQ(Data::ThemeConfig::ActiveConfig()->ThemeID, played) << stored;
    Quit();
  }
}

TEST_F(ApplicationStartupTest, AReturningPlayerGetsTheMenuAtTheStoredVolumes) {
  Launch({.Save = R"({"FTUEState": 1, "SessionCount": 3, "MusicVolume": 0.25})"});
  // Short enough to still find the Startup scene on screen.
  Run(0.4s);
  EXPECT_EQ(State().Scene, "Startup");
  EXPECT_TRUE(HasLabel("Vexmoor"));
  WaitForButton("Settings");
  EXPECT_EQ(State().Scene, "MainMenu");
  EXPECT_EQ(AudioManager::Instance().MusicVolume(), 0.25f);
  EXPECT_EQ(Logged.Count("Build Version: "), 1);
}

TEST_F(ApplicationStartupTest, ASceneOpenedDirectlyComesBackAfterStartUp) {
  const struct {
    const char *Scene, *Alias;
  } cases[] = {{"GameScene", "GameScene_Theme2"}, {"GameScene_FTUE", "Tutorial_Theme2"}};
  for (const auto& [scene, alias] : cases) {
    SCOPED_TRACE(scene);
    // The log line counted below must come from this round alone.
    Logged.Clear();
    Launch({.Save = R"({"FTUEState": 1, "SessionCount": 3})"});
    // The theme has to be set before the scene loads, because the alias kept for later is built
    // from both.
    Data::ThemeConfig::SetActiveConfig(Engine::LoadAsset<Data::ThemeConfig>("theme2"));
    Engine::Scenes::Load(scene);
    WaitFor("the redirect", [] { return StartupState::Instance().FirstSceneOverride.has_value(); });
    EXPECT_EQ(StartupState::Instance().FirstSceneOverride, alias);
    EXPECT_EQ(Logged.Count("First Interaction Time"), 1);
    // Startup must be seen first. The directly opened scene has the same name as the final one, so
    // waiting for that alone could succeed too early.
    WaitForScene("Startup");
    WaitForScene(scene);
    EXPECT_EQ(Data::ThemeConfig::ActiveConfig()->ThemeID, "Theme2");
    Quit();
  }
}

TEST_F(ApplicationStartupTest, ALoadSwapsTheBundlesBehindTheOverlay) {
  OpenMenu();
  const auto loader = ThemedSceneLoader::Instance();
  const auto load = loader->LoadThemedScene("GameScene_Theme3");
  // The active theme changes with the call itself, long before the scene does.
  EXPECT_EQ(Data::ThemeConfig::ActiveConfig()->ThemeID, "Theme3");
  Run(0.4s);
  EXPECT_EQ(State().Scene, "MainMenu");
  // The old scene is still there, but its buttons cannot be pressed while the overlay covers it.
  EXPECT_FALSE(State().CanPress("Settings"));
  WaitFor("the load", [&] { return load.IsDone(); });
  EXPECT_EQ(State().Scene, "GameScene");
  EXPECT_FALSE(loader->GetNode().IsActive());
  EXPECT_TRUE(AssetBundleLoader::Instance().IsBundleLoaded("theme3"));
  EXPECT_FALSE(AssetBundleLoader::Instance().IsBundleLoaded("theme1"));

  // A failed load also counts as done; the error only comes out when the result is asked for.
  const auto failed = loader->LoadThemedScene("Nonesuch");
  WaitFor("the failure", [&] { return failed.IsDone(); });
  EXPECT_THROW(failed.Result(), Engine::DataError);
}

TEST_F(ApplicationStartupTest, VolumesAreHeardAtOnceAndStoredOnClose) {
  OpenMenu();
  Press("Settings");
  WaitForButton("Continue");
  // Settings opened from the menu offer no way to end a game, as none is running.
  EXPECT_FALSE(State().FindButton("EndGame"));

  const auto slider = Engine::Scenes::SceneRoot().Find("MusicRow")->FindBelow<Engine::Slider>();
  EXPECT_EQ(slider->Value(), 0.25f);
  slider->SetValue(0.5f);
  // 0.25 and 0.5 are exact in binary, so plain equality works for these volumes.
  EXPECT_EQ(AudioManager::Instance().MusicVolume(), 0.5f);
  // The stored record keeps the old value until the popup closes.
  EXPECT_EQ(Record().MusicVolume, 0.25f);
  Press("Close");
  WaitForNoPopup();

  // A new launch proves that the volume came from storage and not from memory.
  Relaunch();
  WaitForButton("Settings");
  EXPECT_EQ(AudioManager::Instance().MusicVolume(), 0.5f);
}

}  // namespace
}  // namespace Testing
