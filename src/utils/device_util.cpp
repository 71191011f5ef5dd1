#include "utils/device_util.h"

#include <algorithm>

#include "engine/core/service.h"

namespace Services::WebPlatform::Utils::DeviceUtil {
namespace {

struct LowEndModels {
  std::vector<std::string> List;
};

}  // namespace

bool IsLowEndDevice() { return false; }

bool IsIOSWeb() { return false; }

UserAgentResult DeviceInfoString() { return {}; }

const std::vector<std::string>& LowEndModelList() { return Engine::Service<LowEndModels>().List; }

void AddLowEndModels(const std::vector<std::string>& modelList) {
  auto& known = Engine::Service<LowEndModels>().List;
  for (const std::string& model : modelList) {
    if (std::ranges::find(known, model) == known.end()) known.push_back(model);
  }
}

}  // namespace Services::WebPlatform::Utils::DeviceUtil
