/*
 * Plays interstitial and rewarded ads and turns the outcome into an analytics event and a
 * yes-or-no answer for the caller. The public show methods start Show and don't wait for it; Show
 * mutes the sound, awaits the matching player, restores the sound, logs the event and calls back
 * last. Revenue takes another path, from the players' OnAdPaid through TrackAdPaid to the
 * attribution wrapper.
 */
#include "platform/mobile/ads/mobile_ads.h"

#include "analytics/events/analytics_ad_finished_event.h"
#include "engine/app.h"
#include "platform/mobile/attribution/adjust_wrapper.h"
#include "sdk/clients.h"
#include "utils/audio_manager.h"

namespace Platform::Mobile {
namespace {

using namespace Services::AdMob;
using namespace Services::Analytics;
using Quillbay::Utils::Sound::AudioManager;

constexpr float s_microsPerUnit = 1'000'000;

std::string AdUnitId(std::string_view setting) {
  return Engine::App::Settings()["Ads"][setting].TextOr("");
}

void TrackAd(AdType adType, const AdPlaybackResult& result) {
  AnalyticsEvent::LogEvent(AnalyticsAdFinishedEvent(
      {.AdType = adType,
       .AdNetwork = AdNetwork::adMob,
       .AdId = result.AdResponseId,
       .AdPlacementId = result.AdUnitId,
       .AdSlotName = "",
       .AdResponse = result.Success ? AdResponse::Success : AdResponse::Error}));
}

void TrackAdPaid(const AdPaidInfo& paid) {
  const auto attribution = Services::AdjustTracking::AdjustWrapper::Instance();
  // Revenue is dropped while no scene has made the wrapper.
  if (!attribution) return;
  // 2,500,000 micros become 2.5 units of the currency.
  attribution->TrackAdRevenue(
      {.Source = "admob_sdk",
       .Revenue = {static_cast<float>(paid.AdValue.Micros) / s_microsPerUnit,
                   paid.AdValue.CurrencyCode},
       .Network = paid.AdapterResponseInfo.AdSourceName});
}

}  // namespace

MobileAds::MobileAds()
    : _interstitalPlayer(AdUnitId("InterstitialUnitId")),
      _rewardedPlayer(AdUnitId("RewardedUnitId")) {
  _interstitalPlayer.OnAdPaid.Add(this, TrackAdPaid);
  _rewardedPlayer.OnAdPaid.Add(this, TrackAdPaid);
}

void MobileAds::Initialize() {
  if (_initialized) return;
  // Set before the client answers, so Initialized() says that the start was asked for, not that it
  // has finished.
  _initialized = true;
  Sdk::Clients::Instance().Ads->Initialize(Guard(this, [this] {
    _interstitalPlayer.PreloadAd();
    _rewardedPlayer.PreloadAd();
  }));
}

void MobileAds::ShowInterstitialAd(AdCallback onComplete) {
  Show(Sdk::AdFormat::Interstitial, std::move(onComplete));
}

void MobileAds::ShowRewardedAd(AdCallback onComplete) {
  Show(Sdk::AdFormat::Rewarded, std::move(onComplete));
}

Task<> MobileAds::Show(Sdk::AdFormat format, AdCallback onComplete) {
  const bool rewarded = format == Sdk::AdFormat::Rewarded;
  if (_showsUnderWay++ == 0) AudioManager::Instance().MuteAllSound(true);
  AdPlaybackResult result;
  try {
    result = co_await (rewarded ? _rewardedPlayer.ShowAd() : _interstitalPlayer.ShowAd());
  } catch (const std::exception& exception) {
    // The exception has to end here, or the count would not come back down, the sound would stay
    // muted and onComplete would not be called.
    Log::Exception(exception);
  }
  if (--_showsUnderWay == 0) AudioManager::Instance().MuteAllSound(false);

  TrackAd(rewarded ? AdType::Rewarded : AdType::Interstitial, result);
  // A rewarded ad that played without earning its reward gives false; an interstitial needs
  // Success alone.
  onComplete(result.Success && (!rewarded || result.HasReward()));
}

}  // namespace Platform::Mobile
