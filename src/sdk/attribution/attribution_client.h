#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Sdk {

// Which advertising brought the player here.
struct AttributionData {
  std::optional<std::string> TrackerName;
  std::optional<std::string> Network;
  std::optional<std::string> Campaign;
  std::optional<std::string> AdGroup;
};

struct AttributionConfig {
  std::string AppToken;
  bool Production = false;

  // Each may come late, more than once or never.
  std::function<void(const AttributionData&)> OnAttribution;
  std::function<void(const std::string& link)> OnDeferredDeepLink;
  // From a client that knows it has nothing more to report, so that nobody waits in vain.
  std::function<void()> OnNothingMore;
};

struct Revenue {
  double Amount = 0;
  std::string CurrencyCode;
};

struct AttributionEvent {
  std::string EventToken;
  std::optional<Sdk::Revenue> Revenue;
  std::optional<std::string> TransactionId;
};

struct AdRevenue {
  std::string Source;
  Sdk::Revenue Revenue;
  std::string Network;
};

// Any call may throw.
class IAttributionClient {
 public:
  virtual ~IAttributionClient() = default;

  virtual void Start(AttributionConfig config) = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void TrackAdRevenue(const AdRevenue& adRevenue) = 0;
};

}  // namespace Sdk
