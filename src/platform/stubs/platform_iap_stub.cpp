/*
 * Plays a purchase without a store: it waits, draws the outcome, gives it to the shop's callback
 * and then reports it to analytics. The event is built from the same status that the shop
 * received.
 */
#include "platform/stubs/platform_iap_stub.h"

#include "analytics/events/analytics_purchase_finished_event.h"
#include "engine/prelude.h"

namespace Platform::Stubs {
namespace {

using namespace Services::Analytics;
using Data::ShopPurchaseStatus;

constexpr auto s_purchaseTime = 1000ms;
constexpr float s_successProbability = 1;

void TrackPurchase(const Data::ShopOfferData& offer, const ShopPurchaseStatus& status) {
  AnalayticsPurchaseData data{.ProductId = offer.OfferId,
                              .CurrencyCode = "CAD",
                              .ProductPrice = offer.LocalizedPriceString,
                              .Response = PurchaseResponse::Success,
                              .PriceAmount = offer.Price,
                              .ProductType = ProductType::Consumable};
  if (!status.Purchased) {
    data.Response = PurchaseResponse::Error;
    data.ErrorMessage = EnumName(status.RejectReason);
  }
  AnalyticsEvent::LogEvent(AnalyticsPurchaseFinishedEvent(std::move(data)));
}

}  // namespace

Task<> PlatformIAPStub::Purchase(Data::ShopOfferData offerData, PurchaseCallback resolve) {
  co_await Delay(s_purchaseTime);
  ShopPurchaseStatus status{.Purchased = true, .Consumed = true};
  if (Random::Float() >= s_successProbability) {
    // Replaces the whole status, so Purchased and Consumed fall back to their defaults and
    // TrackPurchase takes its error branch.
    status = {.RejectReason = ShopPurchaseStatus::PurchaseRejectReason::PLATFORM_ERROR};
  }
  resolve(status, offerData);
  TrackPurchase(offerData, status);
}

}  // namespace Platform::Stubs
