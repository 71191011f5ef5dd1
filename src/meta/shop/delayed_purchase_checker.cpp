#include "meta/shop/delayed_purchase_checker.h"

#include "components/scenes/themed_scene_loader.h"
#include "platform/platform_main.h"

namespace Meta {

Task<> DelayedPurchaseChecker::Check() {
  using Platform::PlatformMain;
  if (!PlatformMain::IAP().IsPaymentReady()) co_return;
  const auto offers = co_await PlatformMain::IAP().GetDelayedPurchases(*_offerList);
  if (offers.empty()) co_return;

  // A scene starts under the overlay. If that is up for the next scene, this task ends unheard.
  const auto loader = Components::Scenes::ThemedSceneLoader::Instance();
  co_await Until([&] { return !loader || !loader->GetNode().IsActive(); });
  OnUnconsumedOffersFound.Raise(offers);
}

}  // namespace Meta
