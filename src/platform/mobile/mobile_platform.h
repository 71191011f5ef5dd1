#pragma once

#include "platform/platform_main.h"

namespace Platform::Mobile {

// The services that have a phone version. Making them starts the store.
[[nodiscard]] PlatformServiceSet MakeServices();

}  // namespace Platform::Mobile
