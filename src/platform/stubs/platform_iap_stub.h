/*
 * Declares a shop service that is ready at once and hands offers back unchanged.
 */
#pragma once

#include "platform/platform_services.h"

namespace Platform::Stubs {

// Sells every offer as authored, and takes no money.
class PlatformIAPStub : public IPlatformIAP {
 public:
  bool IsPaymentReady() const override { return true; }
  Engine::Task<Offers> GetValidatedOffers(Offers unvalidatedOffers) override {
    co_return unvalidatedOffers;
  }
  Engine::Task<> Purchase(Data::ShopOfferData offerData, PurchaseCallback resolve) override;
  Engine::Task<Offers> GetDelayedPurchases(Data::ShopOffersList) override { co_return Offers{}; }
  // Agrees to any offer, but GetDelayedPurchases lists none, so a shop that works from that list
  // has nothing to consume.
  Engine::Task<bool> ConsumeDelayedPurchase(Data::ShopOfferData) override { co_return true; }
};

}  // namespace Platform::Stubs
