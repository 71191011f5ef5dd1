/*
 * Builds the phone implementations behind the platform interfaces and hands them over in one set,
 * which owns them.
 */
#include "platform/mobile/mobile_platform.h"

#include "platform/mobile/ads/mobile_ads.h"
#include "platform/mobile/attribution/mobile_entry_point_handler.h"
#include "platform/mobile/mobile_leaderboards.h"
#include "platform/mobile/mobile_player_info.h"
#include "platform/mobile/mobile_user_data.h"
#include "platform/mobile/notifications/android_notifications.h"
#include "platform/mobile/sign_in/android_login.h"
#include "platform/mobile/store/mobile_iap.h"

namespace Platform::Mobile {

// Each call makes new objects with fresh state: a new MobileUserData, for one, saves nothing until
// its own Load has succeeded. The initializers must keep the order in which PlatformServiceSet
// declares its members.
PlatformServiceSet MakeServices() {
  return {.Login = std::make_unique<Android::AndroidLogin>(),
          .PlayerInfo = std::make_unique<MobilePlayerInfo>(),
          .PlayerData = std::make_unique<MobileUserData>(),
          .IAP = std::make_unique<MobileIAP>(),
          .Ads = std::make_unique<MobileAds>(),
          .Leaderboards = std::make_unique<MobileLeaderboards>(),
          .EntryPointHandler = std::make_unique<MobileEntryPointHandler>(),
          .Notifications = std::make_unique<Android::AndroidNotifications>()};
}

}  // namespace Platform::Mobile
