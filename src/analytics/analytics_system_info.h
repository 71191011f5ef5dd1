#pragma once

#include <string>

#include "analytics/analytics_info.h"

namespace Services::Analytics::AnalyticsSystemInfo {

[[nodiscard]] std::string GetSystemLocale();
[[nodiscard]] std::string GetTimeZoneName();
// Whole hours from UTC without their sign, which is how the collector expects them.
[[nodiscard]] int GetTimeZoneOffset();
// The first and second word of the system's description; neither if it has only one.
[[nodiscard]] OptionalText GetOSName();
[[nodiscard]] OptionalText GetOSVersion();
[[nodiscard]] int GetMaxTextureSize();

}  // namespace Services::Analytics::AnalyticsSystemInfo
