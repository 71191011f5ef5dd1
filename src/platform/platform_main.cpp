/*
 * Holds the one set of outside services that the game uses. The set starts out filled with stubs,
 * and Install swaps in the services it is given, slot by slot. After each change the player record
 * is handed the current player info and player data services. Start-up installs the mobile
 * services first and only then signs in and loads the record through them.
 */
#include "platform/platform_main.h"

#include "data/user_data_manager.h"
#include "engine/core/service.h"
#include "platform/mobile/attribution/mobile_tracking.h"
#include "platform/mobile/mobile_platform.h"
#include "platform/stubs/platform_ads_stub.h"
#include "platform/stubs/platform_iap_stub.h"
#include "platform/stubs/platform_stubs.h"

namespace Platform {
namespace {

// A new service needs a stub here as well as a line in Install, because the accessors dereference
// their slot without a check.
struct InstalledServices {
  PlatformServiceSet Set{
      .Login = std::make_unique<Stubs::PlatformLoginStub>(),
      .PlayerInfo = std::make_unique<Stubs::PlatformPlayerInfoStub>(),
      .PlayerData = std::make_unique<Stubs::PlatformUserDataStub>(),
      .IAP = std::make_unique<Stubs::PlatformIAPStub>(),
      .Ads = std::make_unique<Stubs::PlatformAdsStub>(),
      .Leaderboards = std::make_unique<Stubs::PlatformLeaderboardsStub>(),
      .LogEvent = std::make_unique<Stubs::PlatformLogEventStub>(),
      .EntryPointHandler = std::make_unique<Stubs::PlatformEntryPointHandlerStub>(),
      .Social = std::make_unique<Stubs::PlatformSocialStub>(),
      .Notifications = std::make_unique<Stubs::PlatformNotificationsStub>(),
  };

  InstalledServices() { HandToPlayerRecord(); }

  void HandToPlayerRecord() const {
    Data::UserDataManager::Instance().UseServices(*Set.PlayerInfo, *Set.PlayerData);
  }
};

}  // namespace

PlatformServiceSet& PlatformMain::Services() { return Engine::Service<InstalledServices>().Set; }

void PlatformMain::Install(PlatformServiceSet services) {
  const auto replace = [&](auto slot) {
    // An empty slot means keep what is installed: a set with only IAP filled replaces that one
    // service. The move destroys the service that was there before.
    if (services.*slot) Services().*slot = std::move(services.*slot);
  };
  replace(&PlatformServiceSet::Login);
  replace(&PlatformServiceSet::PlayerInfo);
  replace(&PlatformServiceSet::PlayerData);
  replace(&PlatformServiceSet::IAP);
  replace(&PlatformServiceSet::Ads);
  replace(&PlatformServiceSet::Leaderboards);
  replace(&PlatformServiceSet::LogEvent);
  replace(&PlatformServiceSet::EntryPointHandler);
  replace(&PlatformServiceSet::Social);
  replace(&PlatformServiceSet::Notifications);
  // The slots may now hold other objects than the ones handed over earlier.
  Engine::Service<InstalledServices>().HandToPlayerRecord();
}

Engine::Task<> PlatformMain::Initialize() {
  Install(Mobile::MakeServices());
  co_await StartServices();
}

Engine::Task<> PlatformMain::StartServices() {
  // Signing in comes before LoadData, and the entry point and retention steps come after it, so
  // they find the record loaded.
  co_await Login().Login();
  Ads().Initialize();
  // Not awaited: it may be waiting for the player's permission.
  Notifications().Initialize();
  co_await Data::UserDataManager::Instance().LoadData();
  co_await EntryPointHandler().HandleEntryPointData();
  Mobile::MobileTracking::CheckRetentionEvents();
}

}  // namespace Platform
