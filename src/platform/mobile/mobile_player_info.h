#pragma once

#include "platform/platform_services.h"

namespace Platform::Mobile {

// The backend account's identity; the texts are empty while signed out.
class MobilePlayerInfo final : public IPlatformPlayerInfo {
 public:
  [[nodiscard]] std::string GetProfileImageURL() const override;
  [[nodiscard]] std::string GetPlayerName() const override;
  [[nodiscard]] std::string GetPlayerID() const override;
  [[nodiscard]] std::string GetBackendID() const override { return GetPlayerID(); }
  [[nodiscard]] std::string GetPlayerStorageKey() const override { return "VX-game-data"; }
};

}  // namespace Platform::Mobile
