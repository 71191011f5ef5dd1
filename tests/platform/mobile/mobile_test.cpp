/*
 * Launches the game for a test and brings up analytics, attribution and the mobile services
 * without the game's screens. Start empties the log, so Reported looks back no further than the
 * latest launch. The folder outlives a launch, which is how tests carry saved progress from one
 * Start to the next, until WipeFolder clears it.
 */
#include "platform/mobile/mobile_test.h"

#include <filesystem>

#include "analytics/analytics_manager.h"
#include "app/register_components.h"
#include "app/vx_analytics_additional_device_info.h"
#include "app/vx_analytics_session_info.h"
#include "components/localization/localization_manager.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"

namespace Testing {

void MobileTest::Start(const std::function<void()>& prepare) {
  Relaunch();
  Logged.Clear();
  Vexmoor::RegisterComponents(Engine::Service<Engine::ComponentRegistry>());
  // Runs after the relaunch and before the services come up, so start-up already meets the
  // replaced clients.
  if (prepare) prepare();
  MakeNode().Add<Services::Localizations::LocalizationManager>();
  Prefab::Load("AdjustWrapper").Instantiate();
  Services::Analytics::AnalyticsManager::Instance().Initialize(
      {.SchemaEndPoint = "Avo/AvoSchema.json",
       .SessionInfo = std::make_unique<Vexmoor::VXAnalyticsSessionInfo>(),
       .DeviceInfo = std::make_unique<Vexmoor::VXAnalyticsAdditionalDeviceInfo>()});
  const Task<> startUp = PlatformMain::Initialize();
  // A failed assertion leaves only Start, and the calling test goes on. A stalled start-up gets
  // 300 ms per poll, so a time-out of seconds passes within a few dozen polls.
  ASSERT_TRUE(RunUntil([&] {
    if (!startUp.IsDone() && IsStalled()) Clock.Advance(300ms);
    return startUp.IsDone();
  }));
  startUp.Result();
}

void MobileTest::WipeFolder() {
  // The game must be gone before its files are, or it could still save into the emptied folder.
  Runtime.reset();
  for (const auto& file : std::filesystem::directory_iterator(Folder.Path()))
    std::filesystem::remove_all(file);
}

void MobileTest::AddCoins(int amount) {
  Data::UserDataManager::Instance().ChangeData(
      Data::ViewUpdate::Immediate, [&](Data::UserData& record) { record.ModifyCoins(amount); });
}

void MobileTest::TapButton(const std::string& name) {
  Run(0.5s);
  Tap(Engine::Scenes::WorldRoot().Find(name)->WorldPosition());
  Step(3);
}

std::vector<Engine::Value> MobileTest::Reported(std::string_view eventName) {
  Step(3);
  std::vector<Engine::Value> payloads;
  for (const auto& [level, text] : Logged.Entries) {
    // The name is looked for in the whole line, so it also matches inside a longer name or a
    // payload.
    if (!text.starts_with("Analytics Event (no collector)") || text.find(eventName) == text.npos)
      continue;
    payloads.push_back(Engine::ParseJson(text.substr(text.find('{')))["payload"]);
  }
  return payloads;
}

}  // namespace Testing
