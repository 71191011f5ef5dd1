/*
 * Stands in for an ad network: it logs, sends an ad-finished event and reports the outcome to the
 * caller. An interstitial does all this before the call returns, while a rewarded ad answers after
 * a delay.
 */
#include "platform/stubs/platform_ads_stub.h"

#include "analytics/events/analytics_ad_finished_event.h"
#include "engine/prelude.h"
#include "utils/json_encoder.h"

namespace Platform::Stubs {
namespace {

using namespace Services::Analytics;

constexpr auto s_rewardedAdLength = 1000ms;
// Compared with Random::Float() below, so a lower value lets more rewarded ads report failure.
constexpr float s_successProbability = 1;

void TrackAd(AdType type, const char* placement) {
  // The data is written as JSON and read back, because the event is built from what FromJSON
  // returns. One placement name fills both the placement and the slot.
  const std::string result =
      Quillbay::Utils::JSON::JSONEncoder::DictionaryToJSON(Engine::Value::Map{
          {"placementName", placement},
          {"slotName", placement},
          {"type", EnumName(type)},
          {"network", "facebook"},
          {"placementId", "1"},
          {"state", "FINISHED"},
          {"adShowDelayMs", 0},
          {"countRetries", 0},
      });
  AnalyticsEvent::LogEvent(AnalyticsAdFinishedEvent(AnalayticsAdData::FromJSON(result)));
}

}  // namespace

void PlatformAdsStub::ShowInterstitialAd(AdCallback onComplete) {
  Log::Info("ShowInterstitialAd");
  TrackAd(AdType::Interstitial, "interstitial_placement");
  onComplete(true);
}

Task<> PlatformAdsStub::PlayRewardedAd(AdCallback onComplete) {
  co_await Delay(s_rewardedAdLength);
  const bool success = Random::Float() < s_successProbability;
  if (success) Log::Info("ShowRewardedAd");
  TrackAd(AdType::Rewarded, "rewarded_placement");
  onComplete(success);
}

}  // namespace Platform::Stubs
