#pragma once

#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "sdk/ads/ads_client.h"

namespace Services::AdMob {

struct AdPlaybackResult {
  // The ad was on the screen.
  bool Success = false;
  std::optional<Sdk::AdReward> Reward;
  std::string AdUnitId;
  std::optional<std::string> AdResponseId;

  [[nodiscard]] bool HasReward() const { return Reward.has_value(); }
};

struct AdPaidInfo {
  std::string AdUnitId;
  Sdk::AdValue AdValue;
  Sdk::AdResponseInfo AdapterResponseInfo;
};

// Keeps one ad of its format loaded ahead of time.
class IAdPlayer : public Engine::Object {
 public:
  // Play stands still while an ad is awaited, so a load that takes longer counts as failed.
  static constexpr Engine::Seconds s_loadTimeout{8};

  Engine::Event<const AdPaidInfo&> OnAdPaid;

  Engine::Task<> PreloadAd();
  // Waits for a load that is under way; fails at once while this player's ad is on the screen.
  Engine::Task<AdPlaybackResult> ShowAd();
  void DestroyAd();

 protected:
  IAdPlayer(Sdk::AdFormat format, std::string adUnitId)
      : _format(format), _adUnitId(std::move(adUnitId)) {}

 private:
  enum class AdState { NOT_LOADED, LOADING, LOADED, SHOWING, COMPLETE };

  void OnLoaded(std::unique_ptr<Sdk::IAd> ad, const std::string& error);
  Engine::Task<AdPlaybackResult> Present();
  // How the format is written at the start of a log line, and inside one.
  [[nodiscard]] std::string_view Title() const;
  [[nodiscard]] std::string_view Noun() const;

  Sdk::AdFormat _format;
  std::string _adUnitId;
  std::unique_ptr<Sdk::IAd> _ad;
  AdState _adState = AdState::NOT_LOADED;
};

class InterstitalAdPlayer final : public IAdPlayer {
 public:
  explicit InterstitalAdPlayer(std::string adUnitId)
      : IAdPlayer(Sdk::AdFormat::Interstitial, std::move(adUnitId)) {}
};

class RewardedAdPlayer final : public IAdPlayer {
 public:
  explicit RewardedAdPlayer(std::string adUnitId)
      : IAdPlayer(Sdk::AdFormat::Rewarded, std::move(adUnitId)) {}
};

}  // namespace Services::AdMob
