/*
 * Gathers the facts about the session that analytics asks for. Nothing is stored here: each call
 * reads the user data, the platform, the active scene or the clock afresh, so an answer can change
 * during a session.
 */
#include "app/vx_analytics_session_info.h"

#include "components/performance/fps_optimizer.h"
#include "data/user_data_manager.h"
#include "engine/scene/scenes.h"
#include "platform/platform_main.h"
#include "utils/device_util.h"
#include "utils/time/time_tracking.h"

namespace Vexmoor {
namespace {

using Engine::Value;
using Platform::PlatformMain;

// The collector relies on this spelling.
constexpr const char* s_unknown = "unkown";

// MetaProperty("lowEndDevice", true) gives {"Meta Property Name": "lowEndDevice", "Meta Property
// Value": true}.
Value MetaProperty(const char* name, Value value) {
  return Value::Map{{"Meta Property Name", name}, {"Meta Property Value", std::move(value)}};
}

}  // namespace

int VXAnalyticsSessionInfo::GetTimeSinceStartup() const {
  return static_cast<int>(Quillbay::Utils::TimeTracking::GetTimeSinceStartup().count());
}

std::string VXAnalyticsSessionInfo::GetGameArea() const { return Engine::Scenes::ActiveName(); }

std::string VXAnalyticsSessionInfo::GetProfileId() const {
  return Data::UserDataManager::Instance().GetData().TrackingId;
}

std::optional<std::string> VXAnalyticsSessionInfo::GetBackendUserId() const {
  return PlatformMain::PlayerInfo().GetBackendID();
}

std::optional<std::string> VXAnalyticsSessionInfo::GetPlatformUserId() const {
  return PlatformMain::PlayerInfo().GetPlayerID();
}

int VXAnalyticsSessionInfo::GetSessionCount() const {
  return static_cast<int>(Data::UserDataManager::Instance().GetData().SessionCount);
}

Task<std::string> VXAnalyticsSessionInfo::GetEntryPointName() const {
  // The name has to be awaited, unlike the entry point's data below. The inner parentheses make
  // the wait finish before value_or fills in for a missing name.
  co_return (co_await PlatformMain::EntryPointHandler().GetEntryPointName()).value_or(s_unknown);
}

std::string VXAnalyticsSessionInfo::GetEntryPointData() const {
  return PlatformMain::EntryPointHandler().GetEntryPointData().value_or(s_unknown);
}

Value::List VXAnalyticsSessionInfo::GetMetaProperties() const {
  // A scene may have no optimizer. The list then still has its three entries, with 0 for the frame
  // rate and 1 for the scale.
  const auto optimizer = Engine::Scenes::Find<Components::FPSOptimizer>();
  return {MetaProperty("avgFPS", optimizer ? optimizer->GetAverageFPS() : 0.f),
          MetaProperty("renderScale", optimizer ? optimizer->GetRenderScale() : 1.f),
          MetaProperty("lowEndDevice", Services::WebPlatform::Utils::DeviceUtil::IsLowEndDevice())};
}

}  // namespace Vexmoor
