#pragma once

#include "platform/platform_services.h"

namespace Platform::Stubs {

// Shows nothing, and counts every ad as watched.
class PlatformAdsStub : public IPlatformAds {
 public:
  void Initialize() override {}
  void ShowInterstitialAd(AdCallback onComplete) override;
  void ShowRewardedAd(AdCallback onComplete) override { PlayRewardedAd(std::move(onComplete)); }

 private:
  Engine::Task<> PlayRewardedAd(AdCallback onComplete);
};

}  // namespace Platform::Stubs
