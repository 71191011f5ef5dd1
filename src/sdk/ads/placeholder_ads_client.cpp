/*
 * Hands the load callback a new ad before Load returns. Showing that ad instantiates the card
 * prefab, whose Play reports the reward and the closing through the same callbacks.
 */
#include "sdk/ads/placeholder_ads_client.h"

#include "engine/prelude.h"
#include "sdk/ads/placeholder_ad_card.h"

namespace Sdk {
namespace {

class PlaceholderAd final : public IAd {
 public:
  explicit PlaceholderAd(AdFormat format) : _format(format) {}

  bool CanShow() const override { return !_shown; }
  AdResponseInfo GetResponseInfo() const override { return {_responseId, "Placeholder"}; }

  void Show(AdCallbacks callbacks) override {
    // Never reset, so CanShow stays false from here on and a further showing needs another Load.
    _shown = true;
    // The callbacks are passed without a move because OnPaid is still called on them below.
    Prefab::Load("PlaceholderAd").InstantiateAs<PlaceholderAdCard>()->Play(_format, callbacks);
    callbacks.OnPaid({.Micros = 0, .CurrencyCode = "USD"});
  }

 private:
  AdFormat _format;
  std::string _responseId = Random::NewGuid();
  bool _shown = false;
};

}  // namespace

void PlaceholderAdsClient::Load(AdFormat format, const std::string&, LoadCallback onLoaded) {
  onLoaded(std::make_unique<PlaceholderAd>(format), "");
}

}  // namespace Sdk
