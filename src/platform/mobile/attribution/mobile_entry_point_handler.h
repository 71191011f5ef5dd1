#pragma once

#include "platform/platform_services.h"

namespace Platform::Mobile {

// Lets a deferred deep link choose a new player's first theme, and reports where they came from.
class MobileEntryPointHandler final : public IPlatformEntryPointHandler {
 public:
  Engine::Task<std::optional<std::string>> GetEntryPointName() override { co_return std::nullopt; }
  [[nodiscard]] std::optional<std::string> GetEntryPointData() const override {
    return std::nullopt;
  }
  Engine::Task<> HandleEntryPointData() override;

 private:
  Engine::Task<> HandleAdjustDeepLinks();
  Engine::Task<> TrackAttribution();
};

}  // namespace Platform::Mobile
