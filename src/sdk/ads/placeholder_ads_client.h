#pragma once

#include "sdk/ads/ads_client.h"

namespace Sdk {

// Always has an ad: a card that says it stands in for one, and earns nothing.
class PlaceholderAdsClient final : public IAdsClient {
 public:
  void Initialize(std::function<void()> onDone) override { onDone(); }
  void Load(AdFormat format, const std::string& adUnitId, LoadCallback onLoaded) override;
};

}  // namespace Sdk
