#pragma once

#include "platform/platform_services.h"

namespace Sdk {
struct StorePurchase;
}

namespace Platform::Mobile {

// A failed attempt is reported to analytics at once. A success is reported, to attribution too,
// when it is granted, so that a delayed purchase counts once.
class MobileIAP final : public IPlatformIAP {
 public:
  MobileIAP();

  [[nodiscard]] bool IsPaymentReady() const override;
  Engine::Task<Offers> GetValidatedOffers(Offers unvalidatedOffers) override;
  Engine::Task<> Purchase(Data::ShopOfferData offerData, PurchaseCallback resolve) override;
  Engine::Task<Offers> GetDelayedPurchases(Data::ShopOffersList offerList) override;
  Engine::Task<bool> ConsumeDelayedPurchase(Data::ShopOfferData offerData) override;

 private:
  Engine::Task<> FinishDelayedGrant(Data::ShopOfferData offer, Sdk::StorePurchase purchase);
};

}  // namespace Platform::Mobile
