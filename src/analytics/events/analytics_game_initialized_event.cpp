/*
 * Builds the event that describes a session: the player and back end, the entry point, the system
 * and, where known, the device. Prepare fills them in after the base class has done its part.
 * Session values come from the session info, system values from AnalyticsSystemInfo, and device
 * values from the manager.
 */
#include "analytics/events/analytics_game_initialized_event.h"

#include "analytics/analytics_manager.h"
#include "analytics/analytics_system_info.h"

namespace Services::Analytics {

AnalyticsGameInitializedEvent::AnalyticsGameInitializedEvent()
    : AnalyticsEvent("Game Initialized") {
  TriggerOncePerSession = true;
}

Engine::Task<> AnalyticsGameInitializedEvent::Prepare() {
  co_await AnalyticsEvent::Prepare();
  Set("Profile Id", Session().GetProfileId());
  Set("Backend Name", Session().GetBackEndName());
  Set("New Player", Session().IsNewPlayer());
  // Prepare may be suspended here, so the values below are read after the wait, and Time Since
  // Startup includes it.
  Set("Entry Point Name", co_await Session().GetEntryPointName());
  Set("Entry Point Data", Session().GetEntryPointData());
  Set("Time Since Startup", Session().GetTimeSinceStartup());
  Set("Backend User Id", Session().GetBackendUserId());
  Set("Platform User Id", Session().GetPlatformUserId());
  Set("Session Counter", Session().GetSessionCount());
  Set("User Fingerprint", OptionalText());
  SetSystemProperties();
  // Without device info, the browser and device properties are not set at all.
  if (const auto* device = AnalyticsManager::Instance().DeviceInfo()) SetDeviceProperties(*device);
}

void AnalyticsGameInitializedEvent::SetSystemProperties() {
  Set("System Locale", AnalyticsSystemInfo::GetSystemLocale());
  Set("Time Zone Name", AnalyticsSystemInfo::GetTimeZoneName());
  Set("Time Zone", AnalyticsSystemInfo::GetTimeZoneOffset());
  Set("OS Version", AnalyticsSystemInfo::GetOSVersion());
  Set("OS Name", AnalyticsSystemInfo::GetOSName());
  Set("Max Texture Size", AnalyticsSystemInfo::GetMaxTextureSize());
}

// Uses the reference only during the call; the manager's config keeps ownership.
void AnalyticsGameInitializedEvent::SetDeviceProperties(
    const IAnalyticsAdditionalDeviceInfo& device) {
  Set("Browser Name", device.GetBrowserName());
  Set("Browser Version", device.GetBrowserVersion());
  Set("Device Type", device.GetDeviceType());
  Set("Device Vendor", device.GetDeviceVendor());
  Set("Device Model", device.GetDeviceModel());
}

}  // namespace Services::Analytics
