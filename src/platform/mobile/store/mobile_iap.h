#pragma once

#include <set>

#include "platform/platform_services.h"

namespace Sdk {
struct StorePurchase;
}

namespace Platform::Mobile {

// Every attempt is reported to analytics, and a success to attribution too.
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

  // Transactions, so that one that comes back as a delayed purchase does not count twice.
  std::set<std::string> _reported;
};

}  // namespace Platform::Mobile
