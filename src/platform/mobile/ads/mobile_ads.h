#pragma once

#include "platform/mobile/ads/ad_player.h"
#include "platform/platform_services.h"

namespace Platform::Mobile {

// Mutes the game for each ad, and reports every attempt to analytics and its revenue to
// attribution.
class MobileAds final : public IPlatformAds {
 public:
  MobileAds();

  [[nodiscard]] bool Initialized() const { return _initialized; }

  void Initialize() override;
  void ShowInterstitialAd(AdCallback onComplete) override;
  void ShowRewardedAd(AdCallback onComplete) override;

 private:
  Engine::Task<> Show(Sdk::AdFormat format, AdCallback onComplete);

  Services::AdMob::InterstitalAdPlayer _interstitalPlayer;
  Services::AdMob::RewardedAdPlayer _rewardedPlayer;
  bool _initialized = false;
  // An attempt that fails while another ad is on the screen must not bring the sound back.
  int _showsUnderWay = 0;
};

}  // namespace Platform::Mobile
