#pragma once

#include "sdk/attribution/attribution_client.h"

namespace Sdk {

// Logs what it is given, and reports the deep link, network and campaign of the settings.
class LoggingAttributionClient : public IAttributionClient {
 public:
  void Start(AttributionConfig config) override;
  void TrackEvent(const AttributionEvent& event) override;
  void TrackAdRevenue(const AdRevenue& adRevenue) override;
};

}  // namespace Sdk
