#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Sdk {

enum class AdFormat { Interstitial, Rewarded };

struct AdValue {
  // Millionths of the currency's unit.
  std::int64_t Micros = 0;
  std::string CurrencyCode;
};

struct AdReward {
  std::string Type;
  double Amount = 0;
};

struct AdResponseInfo {
  std::string ResponseId;
  // The network that served the ad.
  std::string AdSourceName;
};

// A show ends with either OnClosed or OnFailedToOpen; the other two come before that, if at all.
struct AdCallbacks {
  std::function<void(const AdValue&)> OnPaid;
  std::function<void(const AdReward&)> OnRewardEarned;
  std::function<void()> OnClosed;
  std::function<void(const std::string& error)> OnFailedToOpen;
};

// A loaded full-screen ad, good for one show.
class IAd {
 public:
  virtual ~IAd() = default;

  [[nodiscard]] virtual bool CanShow() const = 0;
  [[nodiscard]] virtual AdResponseInfo GetResponseInfo() const = 0;
  virtual void Show(AdCallbacks callbacks) = 0;
};

// Callbacks may come before the call returns.
class IAdsClient {
 public:
  // There is either an ad or an error.
  using LoadCallback = std::function<void(std::unique_ptr<IAd> ad, const std::string& error)>;

  virtual ~IAdsClient() = default;

  virtual void Initialize(std::function<void()> onDone) = 0;
  virtual void Load(AdFormat format, const std::string& adUnitId, LoadCallback onLoaded) = 0;
};

}  // namespace Sdk
