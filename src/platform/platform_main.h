#pragma once

#include <memory>

#include "platform/platform_services.h"

namespace Platform {

struct PlatformServiceSet {
  std::unique_ptr<IPlatformLogin> Login;
  std::unique_ptr<IPlatformPlayerInfo> PlayerInfo;
  std::unique_ptr<IPlatformUserData> PlayerData;
  std::unique_ptr<IPlatformIAP> IAP;
  std::unique_ptr<IPlatformAds> Ads;
  std::unique_ptr<IPlatformLeaderboards> Leaderboards;
  std::unique_ptr<IPlatformLogEvent> LogEvent;
  std::unique_ptr<IPlatformEntryPointHandler> EntryPointHandler;
  std::unique_ptr<IPlatformSocial> Social;
  std::unique_ptr<IPlatformNotifications> Notifications;
};

// Where the game finds its outside services. A fallback answers for each until it is replaced, so
// ask again at every use instead of keeping the reference.
class PlatformMain {
 public:
  // The platform's half of start-up.
  static Engine::Task<> Initialize();

  // Replaces the services that the set holds, and keeps the others.
  static void Install(PlatformServiceSet services);
  // Signs in and loads the player record, with whatever services are installed.
  static Engine::Task<> StartServices();

  [[nodiscard]] static IPlatformLogin& Login() { return *Services().Login; }
  [[nodiscard]] static IPlatformPlayerInfo& PlayerInfo() { return *Services().PlayerInfo; }
  [[nodiscard]] static IPlatformUserData& PlayerData() { return *Services().PlayerData; }
  [[nodiscard]] static IPlatformIAP& IAP() { return *Services().IAP; }
  [[nodiscard]] static IPlatformAds& Ads() { return *Services().Ads; }
  [[nodiscard]] static IPlatformLeaderboards& Leaderboards() { return *Services().Leaderboards; }
  [[nodiscard]] static IPlatformLogEvent& LogEvent() { return *Services().LogEvent; }
  [[nodiscard]] static IPlatformEntryPointHandler& EntryPointHandler() {
    return *Services().EntryPointHandler;
  }
  [[nodiscard]] static IPlatformSocial& Social() { return *Services().Social; }
  [[nodiscard]] static IPlatformNotifications& Notifications() { return *Services().Notifications; }

 private:
  [[nodiscard]] static PlatformServiceSet& Services();
};

}  // namespace Platform
