#pragma once

#include "engine/prelude.h"
#include "platform/mobile/attribution/adjust_event_config.h"
#include "sdk/attribution/attribution_client.h"

namespace Services::AdjustTracking {

// Starts attribution, keeps what it reports and sends it the game's events. It stays across scenes.
// A failure of the client is logged and never reaches the caller.
class AdjustWrapper final : public Component {
 public:
  static constexpr Seconds s_startTimeout = 1s;

  // Null until a scene has made one.
  [[nodiscard]] static Ref<AdjustWrapper> Instance();

  [[nodiscard]] bool Started() const { return _started; }
  void StartAdjust();

  // The time-outs count from the client's start, which is itself given s_startTimeout.
  Task<std::optional<Sdk::AttributionData>> WaitForAttributionData(Seconds timeout);
  Task<std::optional<std::string>> WaitForDefferedDeepLink(Seconds timeout);

  Task<> CheckRetentionEvents(LoginTimes logins);
  void TrackAdRevenue(const Sdk::AdRevenue& adRevenue);
  void TrackPurchase(double revenue, const std::string& currencyCode,
                     const std::string& transactionId);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void OnAttributionDataReceived(const Sdk::AttributionData& attributionData);
  void OnDefferedDeepLinkReceived(const std::string& defferedDeepLink);
  Task<bool> WaitUntilStarted();
  template <class T>
  Task<std::optional<T>> WaitFor(std::optional<T> AdjustWrapper::* report, Seconds timeout);

  std::vector<AdjustRetentionEventConfig> _retentionEventConfigs;
  std::vector<AdjustPurchaseEventConfig> _purchaseEventConfigs;

  bool _started = false;
  bool _nothingMoreToCome = false;
  std::optional<Sdk::AttributionData> _attributionData;
  std::optional<std::string> _defferedDeepLink;
};

}  // namespace Services::AdjustTracking
