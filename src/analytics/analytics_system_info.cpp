/*
 * Reads facts about the device from the engine and shapes them into values for events.
 */
#include "analytics/analytics_system_info.h"

#include "engine/app.h"

namespace Services::Analytics::AnalyticsSystemInfo {

using Engine::App::Device;

std::string GetSystemLocale() { return std::string(Engine::EnumName(Device().Language)); }

std::string GetTimeZoneName() { return Device().TimeZoneName; }

int GetTimeZoneOffset() {
  // The minutes are dropped: minus 5 h 30 min gives 5.
  return static_cast<int>(std::chrono::abs(Device().StandardUtcOffset) / std::chrono::hours(1));
}

OptionalText GetOSName() {
  const std::string& system = Device().OperatingSystem;
  const std::size_t space = system.find(' ');
  if (space == std::string::npos) return std::nullopt;
  return system.substr(0, space);
}

OptionalText GetOSVersion() {
  const OptionalText name = GetOSName();
  if (!name) return std::nullopt;
  const std::string rest = Device().OperatingSystem.substr(name->size() + 1);
  // Without a second space, find returns npos and substr takes the whole rest: "Alpha 10" and
  // "Alpha 10 beta" both give "10".
  return rest.substr(0, rest.find(' '));
}

int GetMaxTextureSize() { return Device().MaxTextureSize; }

}  // namespace Services::Analytics::AnalyticsSystemInfo
