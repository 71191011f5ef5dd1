#pragma once

#include "platform/platform_services.h"

namespace Platform::Android {

// Signs in to the backend through Play Games, or with the device's id when that refuses.
class AndroidLogin final : public IPlatformLogin {
 public:
  Engine::Task<> Login() override;
};

}  // namespace Platform::Android
