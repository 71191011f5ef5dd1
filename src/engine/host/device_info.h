#pragma once

#include <chrono>
#include <string>

#include "engine/core/enum_names.h"

namespace Engine {

enum class SystemLanguage { English, French, German, Spanish, Unknown };
VX_ENUM(SystemLanguage, English, French, German, Spanish, Unknown)

enum class RuntimePlatform { Linux, Android, Web };
VX_ENUM(RuntimePlatform, Linux, Android, Web)

struct DeviceInfo {
  RuntimePlatform Platform = RuntimePlatform::Linux;
  SystemLanguage Language = SystemLanguage::English;
  std::string OperatingSystem;
  std::string Model;
  std::string Name;
  // Stable for this machine and user, but not the machine's own id.
  std::string UniqueId;
  std::string TimeZoneName;
  // With daylight saving as it stood at launch, and without.
  std::chrono::minutes UtcOffset{0};
  std::chrono::minutes StandardUtcOffset{0};
  float Dpi = 96;
  int MaxTextureSize = 2048;
};

// What the operating system tells; Dpi and MaxTextureSize are the window's to fill in.
[[nodiscard]] DeviceInfo ReadDeviceInfo();

}  // namespace Engine
