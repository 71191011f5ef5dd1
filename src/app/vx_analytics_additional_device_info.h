/*
 * Declares the device details that accompany analytics. The browser's name and version are
 * answered with no value, while the other three are worked out from the engine's device
 * information.
 */
#pragma once

#include "analytics/analytics_info.h"

namespace Vexmoor {

class VXAnalyticsAdditionalDeviceInfo : public Services::Analytics::IAnalyticsAdditionalDeviceInfo {
 public:
  std::optional<std::string> GetBrowserName() const override { return std::nullopt; }
  std::optional<std::string> GetBrowserVersion() const override { return std::nullopt; }
  std::optional<std::string> GetDeviceType() const override;
  std::optional<std::string> GetDeviceVendor() const override;
  std::optional<std::string> GetDeviceModel() const override;
};

}  // namespace Vexmoor
