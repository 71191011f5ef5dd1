#include "platform/stubs/platform_ads_stub.h"

#include "engine/prelude.h"

namespace Platform::Stubs {

constexpr auto s_rewardedAdLength = 1000ms;
constexpr float s_successProbability = 1;

void PlatformAdsStub::ShowInterstitialAd(AdCallback onComplete) {
  Log::Info("ShowInterstitialAd");
  onComplete(true);
}

Task<> PlatformAdsStub::PlayRewardedAd(AdCallback onComplete) {
  co_await Delay(s_rewardedAdLength);
  const bool success = Random::Float() < s_successProbability;
  if (success) Log::Info("ShowRewardedAd");
  onComplete(success);
}

}  // namespace Platform::Stubs
