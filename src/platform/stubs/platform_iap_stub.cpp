#include "platform/stubs/platform_iap_stub.h"

#include "engine/prelude.h"

namespace Platform::Stubs {

using Data::ShopPurchaseStatus;

constexpr auto s_purchaseTime = 1000ms;
constexpr float s_successProbability = 1;

Task<> PlatformIAPStub::Purchase(Data::ShopOfferData offerData, PurchaseCallback resolve) {
  co_await Delay(s_purchaseTime);
  ShopPurchaseStatus status{.Purchased = true, .Consumed = true};
  if (Random::Float() >= s_successProbability) {
    status = {.RejectReason = ShopPurchaseStatus::PurchaseRejectReason::PLATFORM_ERROR};
  }
  resolve(status, offerData);
}

}  // namespace Platform::Stubs
