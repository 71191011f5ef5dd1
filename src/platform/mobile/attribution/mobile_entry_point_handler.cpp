/*
 * Acts on the attribution wrapper's reports at start-up: a deferred deep link may set the first
 * theme, and then link, network and campaign go out as one analytics event. HandleEntryPointData
 * awaits the theme step but only launches the report, whose waits are longer.
 */
#include "platform/mobile/attribution/mobile_entry_point_handler.h"

#include "analytics/events/analytics_player_attribution_event.h"
#include "components/scenes/themed_scene_loader.h"
#include "data/user_data_manager.h"
#include "platform/mobile/attribution/adjust_wrapper.h"
#include "platform/mobile/attribution/deep_link.h"
#include "utils/string_util.h"

namespace Platform::Mobile {
namespace {

using namespace Services::AdjustTracking;
using namespace Services::Analytics;
using Data::UserDataManager;

constexpr Seconds s_newPlayerLinkTimeout = 500ms;
constexpr Seconds s_reportTimeout = 2000ms;

bool IsNewPlayer() { return UserDataManager::Instance().GetData().FTUEState == 0; }

// Start-up waits for this, and a link is of use to a new player only.
Seconds GetTimeOut() { return IsNewPlayer() ? s_newPlayerLinkTimeout : 0s; }

void SetInitialTheme(const std::string& themeId) {
  Log::Info("[MobileEntryPointHandler] Setting initialThemeID: \"{}\" from deeplink", themeId);
  const auto loader = Components::Scenes::ThemedSceneLoader::Instance();
  // An unknown theme, or no loader, leaves the player's data as it was.
  if (!loader || !loader->HasThemeConfigWithID(themeId)) return;
  UserDataManager::Instance().ChangeData(Data::ViewUpdate::Immediate, [&](Data::UserData& data) {
    // Looked up as written but stored in lower case: "Theme2" is saved as "theme2".
    data.InitalThemeID = Quillbay::Utils::StringUtil::ToLower(themeId);
  });
}

}  // namespace

Task<> MobileEntryPointHandler::HandleEntryPointData() {
  if (!AdjustWrapper::Instance()) co_return;
  co_await HandleAdjustDeepLinks();
  // Not awaited, so the caller goes on while the report waits.
  TrackAttribution();
}

Task<> MobileEntryPointHandler::HandleAdjustDeepLinks() {
  const auto link = co_await AdjustWrapper::Instance()->WaitForDefferedDeepLink(GetTimeOut());
  if (!link) co_return;
  Log::Info("[MobileEntryPointHandler] handling defferred deeplink {}", *link);
  // Asked again because a link that has already arrived comes back even with a returning player's
  // zero timeout, and must not change their theme.
  if (const auto themeId = ThemeOfDeepLink(*link); themeId && IsNewPlayer())
    SetInitialTheme(*themeId);
}

Task<> MobileEntryPointHandler::TrackAttribution() {
  const auto wrapper = AdjustWrapper::Instance();
  const auto link = co_await wrapper->WaitForDefferedDeepLink(s_reportTimeout);
  // The waits run one after the other, so a started client that reports nothing costs about 4s.
  // The event is logged all the same, with "None" as its payload.
  const auto reported = co_await wrapper->WaitForAttributionData(s_reportTimeout);
  const auto attribution = reported.value_or(Sdk::AttributionData());
  AnalyticsEvent::LogEvent(AnalyticsPlayerAttributionEvent({.Payload = link.value_or("None"),
                                                            .Network = attribution.Network,
                                                            .Campaign = attribution.Campaign}));
}

}  // namespace Platform::Mobile
