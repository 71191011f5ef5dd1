/*
 * Connects the shop to the store manager: it prices offers, runs purchases and hands out those
 * that were paid for but not granted. A direct purchase is reported first and then granted inside
 * the shop's callback, between BeginGrant and FinishGrant. A delayed one is claimed, granted by
 * the caller after the co_await, and finished and reported at the end of the frame. The set of
 * reported transactions links both paths.
 */
#include "platform/mobile/store/mobile_iap.h"

#include <algorithm>

#include "analytics/events/analytics_purchase_finished_event.h"
#include "platform/mobile/attribution/adjust_wrapper.h"
#include "platform/mobile/store/iap_manager.h"

namespace Platform::Mobile {
namespace {

using namespace Services::Analytics;
using Data::ShopOfferData;
using Services::IAP::IAPManager;
using Services::IAP::IAPPurchaseResult;

// None for an offer that the store does not know.
std::optional<ShopOfferData> AtStorePrice(ShopOfferData offer) {
  const auto product = IAPManager::Instance().GetProductById(offer.OfferId);
  if (!product) return std::nullopt;
  offer.Price = static_cast<float>(product->Price);
  offer.LocalizedPriceString = product->LocalizedPriceString;
  offer.PriceCurrencyCode = product->IsoCurrencyCode;
  return offer;
}

// The store's texts win over the offer's. If the product has the currency EUR and the offer USD,
// EUR is reported; an empty product currency gives USD. The amount is taken from the offer in
// either case.
void TrackPurchase(const ShopOfferData& offer, const IAPPurchaseResult& result) {
  const auto either = [](auto& text, auto& fallback) { return text.empty() ? fallback : text; };
  const auto product = result.Product.value_or(Sdk::StoreProduct());
  const std::string currency = either(product.IsoCurrencyCode, offer.PriceCurrencyCode);
  AnalyticsEvent::LogEvent(AnalyticsPurchaseFinishedEvent(
      {.ProductId = offer.OfferId,
       .TransactionId = result.TransactionId,
       .CurrencyCode = currency,
       .ProductPrice = either(product.LocalizedPriceString, offer.LocalizedPriceString),
       .ErrorMessage = "",
       .Response = result.Success ? PurchaseResponse::Success : PurchaseResponse::Error,
       .PriceAmount = offer.Price,
       .ProductType = ProductType::Consumable}));

  const auto attribution = Services::AdjustTracking::AdjustWrapper::Instance();
  if (result.Success && attribution)
    attribution->TrackPurchase(offer.Price, currency, result.TransactionId);
}

}  // namespace

MobileIAP::MobileIAP() { IAPManager::Instance().InitializePurchasing(); }

bool MobileIAP::IsPaymentReady() const { return IAPManager::Instance().Initialized(); }

Task<MobileIAP::Offers> MobileIAP::GetValidatedOffers(Offers unvalidatedOffers) {
  Offers offers;
  for (const ShopOfferData& offer : unvalidatedOffers) {
    if (const auto validated = AtStorePrice(offer)) offers.push_back(*validated);
  }
  co_return offers;
}

Task<> MobileIAP::Purchase(ShopOfferData offerData, PurchaseCallback resolve) {
  using enum Data::ShopPurchaseStatus::PurchaseRejectReason;
  IAPManager& manager = IAPManager::Instance();
  const IAPPurchaseResult result = co_await manager.BuyProductID(offerData.OfferId);
  TrackPurchase(offerData, result);
  if (!result.Success) {
    resolve({.Consumed = true, .RejectReason = result.Cancelled ? USER_CANCELLED : NONE},
            offerData);
    co_return;
  }

  const Sdk::StorePurchase purchase{offerData.OfferId, result.TransactionId};
  // If the callback saves nothing, FinishGrant makes this purchase unclaimed again. The note here
  // keeps FinishDelayedGrant from reporting it a second time.
  _reported.insert(purchase.TransactionId);
  manager.BeginGrant(purchase);
  // Nothing is awaited between BeginGrant and FinishGrant, so no other task's save can slip in and
  // pass for the grant.
  Log::Failures([&] { resolve({.Purchased = true, .Consumed = true}, offerData); });
  manager.FinishGrant(purchase);
}

Task<MobileIAP::Offers> MobileIAP::GetDelayedPurchases(Data::ShopOffersList offerList) {
  Offers offers;
  for (const Sdk::StorePurchase& purchase : IAPManager::Instance().Unclaimed()) {
    const auto offer =
        std::ranges::find(offerList.ShopOffers, purchase.ProductId, &ShopOfferData::OfferId);
    // A purchase without a matching offer is skipped but stays unclaimed. An offer the store
    // cannot price is still listed as authored, because it has already been paid for.
    if (offer != offerList.ShopOffers.end())
      offers.push_back(AtStorePrice(*offer).value_or(*offer));
  }
  co_return offers;
}

// It never waits, so the caller's grant follows the answer with nothing in between.
Task<bool> MobileIAP::ConsumeDelayedPurchase(ShopOfferData offerData) {
  const auto purchase = IAPManager::Instance().Claim(offerData.OfferId);
  if (!purchase) co_return false;
  IAPManager::Instance().BeginGrant(*purchase);
  // Not awaited, since the caller can only save after this task has answered. The arguments are
  // passed by value, so they outlive this coroutine.
  FinishDelayedGrant(offerData, *purchase);
  co_return true;
}

Task<> MobileIAP::FinishDelayedGrant(ShopOfferData offer, Sdk::StorePurchase purchase) {
  co_await EndOfFrame();
  IAPManager& manager = IAPManager::Instance();
  // FinishGrant stands first so that it runs for reported transactions too; the other way round,
  // || would skip it and leave their grants open.
  if (!manager.FinishGrant(purchase) || _reported.contains(purchase.TransactionId)) co_return;
  TrackPurchase(offer, {.Success = true,
                        .Product = manager.GetProductById(purchase.ProductId),
                        .TransactionId = purchase.TransactionId});
}

}  // namespace Platform::Mobile
