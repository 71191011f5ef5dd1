#pragma once

#include <string>
#include <vector>

// Only a web build has devices to tell apart; a native one gets the same answers everywhere.
namespace Services::WebPlatform::Utils {

struct UserAgentResult {
  struct {
    std::string name, version, major;
  } browser;
  struct {
    std::string name, version;
  } engine, os;
  struct {
    std::string vendor, model, type;
  } device;
  struct {
    std::string architecture;
  } cpu;
};

namespace DeviceUtil {

[[nodiscard]] bool IsLowEndDevice();
[[nodiscard]] bool IsIOSWeb();
[[nodiscard]] UserAgentResult DeviceInfoString();

[[nodiscard]] const std::vector<std::string>& LowEndModelList();
void AddLowEndModels(const std::vector<std::string>& modelList);

}  // namespace DeviceUtil
}  // namespace Services::WebPlatform::Utils
