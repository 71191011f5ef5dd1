#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "analytics/analytics_info.h"

namespace Services::Analytics {

struct AnalyticsConfig {
  // The tracking plan's path inside the data folder.
  std::string SchemaEndPoint;
  // The collector's URL. Without one, events are validated and logged but not kept.
  std::string TrackingEndpoint;
  std::string TrackingAPIKey;
  std::unique_ptr<IAnalyticsSessionInfo> SessionInfo;
  // May be null.
  std::unique_ptr<IAnalyticsAdditionalDeviceInfo> DeviceInfo;
  // The pause before each batch, and so also between tries.
  std::chrono::milliseconds QueueDelay{0};
};

}  // namespace Services::Analytics
