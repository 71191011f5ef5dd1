/*
 * Brings the game up, in whichever scene it was opened. OnCreate makes the process-wide settings
 * once; Start then either goes to the start-up scene or, if already there, launches
 * StartupSequence. That coroutine starts analytics, waits for the platform, loads the first scene
 * and starts the audio, reporting funnel steps in between. StartupState carries the flags and the
 * remembered scene from one scene's component to the next.
 */
#include "app/application_startup.h"

#include "analytics/analytics_manager.h"
#include "analytics/events/analytics_game_initialized_event.h"
#include "analytics/vx_analytics_funnel.h"
#include "app/vx_analytics_additional_device_info.h"
#include "app/vx_analytics_session_info.h"
#include "components/application/application_scene_names.h"
#include "components/application/startup_state.h"
#include "components/scenes/themed_scene_loader.h"
#include "data/audio_clip_ids.h"
#include "data/user_data_manager.h"
#include "engine/app.h"
#include "engine/graphics/screen.h"
#include "platform/platform_main.h"
#include "utils/audio_manager.h"
#include "utils/device_util.h"
#include "utils/time/time_tracking.h"

namespace Vexmoor {
namespace {

namespace Analytics = Services::Analytics;
namespace DeviceUtil = Services::WebPlatform::Utils::DeviceUtil;
namespace SceneNames = Components::ApplicationSceneNames;
using Components::StartupState;

constexpr int s_targetFrameRate = 60;
constexpr std::size_t s_tweenCapacity = 2000;

void SetTargetFrameRate() { Engine::Screen::Instance().TargetFrameRate = s_targetFrameRate; }

void LogVersion() { Log::Info("Build Version: {}", Engine::App::Version()); }

void SetRunInBackground(bool enabled) {
  if (!DeviceUtil::IsIOSWeb()) Engine::App::SetRunInBackground(enabled);
}

std::string AliasOf(const std::string& scene) {
  // Without an active theme, or for a scene other than these two, the name passes through
  // unchanged.
  const auto theme = Data::ThemeConfig::ActiveConfig();
  if (theme && scene == SceneNames::GameScene) return SceneNames::GetGameSceneAlias(theme->ThemeID);
  if (theme && scene == SceneNames::GameSceneFTUE)
    return SceneNames::GetTutorialSceneAlias(theme->ThemeID);
  return scene;
}

void GoToStartupScene() {
  // The active scene's name has to be noted before the load replaces that scene. LoadFirstScene
  // reads it back.
  StartupState::Instance().FirstSceneOverride = AliasOf(Engine::Scenes::ActiveName());
  Engine::Scenes::Load(SceneNames::Startup);
}

void InitializeAnalytics() {
  const Engine::Value& settings = Engine::App::Settings()["Analytics"];
  Analytics::AnalyticsManager::Instance().Initialize({
      .SchemaEndPoint = "Avo/AvoSchema.json",
      .TrackingEndpoint = settings["Endpoint"].TextOr(""),
      .TrackingAPIKey = settings["ApiKey"].TextOr(""),
      .SessionInfo = std::make_unique<VXAnalyticsSessionInfo>(),
      .DeviceInfo = std::make_unique<VXAnalyticsAdditionalDeviceInfo>(),
      .QueueDelay = 5000ms,
  });
}

Task<> LoadFirstScene() {
  using namespace Components::Scenes;
  const SceneLoaderOptions options{.MinWaitSeconds = DeviceUtil::IsLowEndDevice() ? 1.0s : 0.5s};
  const auto loader = ThemedSceneLoader::Instance();
  // Tested first, so a player whose FTUEState is 0 gets the tutorial even if another scene was
  // opened directly.
  if (Data::UserDataManager::Instance().GetData().FTUEState == 0) {
    return loader->LoadThemedScene(SceneNames::GetTutorialSceneAlias(GetPlayableInitialThemeID()),
                                   options);
  }
  // Set only by the detour through GoToStartupScene; a normal start has no override and ends in
  // the main menu.
  if (const auto& alias = StartupState::Instance().FirstSceneOverride)
    return loader->LoadThemedScene(*alias, options);
  return loader->LoadScene(SceneNames::MainMenu, options);
}

void StartAudio() {
  const auto& record = Data::UserDataManager::Instance().GetData();
  auto& audio = Quillbay::Utils::Sound::AudioManager::Instance();
  // Both volumes are set before the music starts, so that it does not begin at another loudness
  // than the player's.
  audio.ChangeSoundFXVolume(record.SoundFXVolume);
  audio.ChangeMusicVolume(record.MusicVolume);
  audio.PlayAudio(Data::AudioClipIDs::MUSIC_LOOP, true);
}

// A service, because the sequence outlives the start-up scene.
class StartupSequence : public Engine::Object {
 public:
  Task<> InitializeAsync() {
    using Steps = VXAnalyticsFunnel::Steps;
    // Comes before the first TrackStep, so that the whole funnel is reported with analytics
    // initialized.
    InitializeAnalytics();
    VXAnalyticsFunnel::TrackStep(Steps::FTUE_START);
    // LoadFirstScene and StartAudio read the user data, so they must stay behind this wait.
    co_await Platform::PlatformMain::Initialize();
    VXAnalyticsFunnel::TrackStep(Steps::USER_DATA_LOADED);
    co_await LoadFirstScene();
    VXAnalyticsFunnel::TrackStep(Steps::FIRST_SCENE_LOADED);
    StartAudio();
    Analytics::AnalyticsEvent::LogEvent(Analytics::AnalyticsGameInitializedEvent());
    // Ends what OnCreate switched on: the game may run in the background only while it starts up.
    SetRunInBackground(false);
  }
};

}  // namespace

void ApplicationStartup::OnCreate() {
  // Sets the flag and tests its old value in one step. The components of later scenes stop here;
  // otherwise they would switch running in the background on again after the sequence has switched
  // it off.
  if (std::exchange(StartupState::Instance().Awoken, true)) return;
  SetTargetFrameRate();
  Tween::Reserve(s_tweenCapacity);
  LogVersion();
  SetRunInBackground(true);
}

void ApplicationStartup::Start() {
  const bool inStartupScene = Engine::Scenes::ActiveName() == SceneNames::Startup;
  // Stands before the test of Started, so it runs for later scenes as well.
  if (!inStartupScene) Quillbay::Utils::TimeTracking::LogFirstInteractionTime();

  auto& state = StartupState::Instance();
  if (state.Started) return;
  if (inStartupScene) {
    // Set only in this branch: if the detour set it too, Start would return early in the start-up
    // scene and the sequence would not run. It is set before the call, so that scenes which the
    // sequence loads find it true.
    state.Started = true;
    Engine::Service<StartupSequence>().InitializeAsync();
  } else {
    GoToStartupScene();
  }
}

}  // namespace Vexmoor
