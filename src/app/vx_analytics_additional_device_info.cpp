/*
 * Describes the device to analytics from what the engine reports about it. The vendor comes from
 * the engine's Model and the model from its Name, so the two words do not match up one to one.
 */
#include "app/vx_analytics_additional_device_info.h"

#include "engine/app.h"

namespace Vexmoor {

std::optional<std::string> VXAnalyticsAdditionalDeviceInfo::GetDeviceType() const {
  switch (Engine::App::Device().Platform) {
    case Engine::RuntimePlatform::Android:
      return "Handheld";
    case Engine::RuntimePlatform::Linux:
      return "Desktop";
    default:
      return "Unknown";
  }
}

// The system's model text starts with the manufacturer.
std::optional<std::string> VXAnalyticsAdditionalDeviceInfo::GetDeviceVendor() const {
  return Engine::App::Device().Model;
}

std::optional<std::string> VXAnalyticsAdditionalDeviceInfo::GetDeviceModel() const {
  return Engine::App::Device().Name;
}

}  // namespace Vexmoor
