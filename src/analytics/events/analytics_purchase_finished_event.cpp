/*
 * Reports how a purchase ended, whether it succeeded or failed. Of the properties set here, only
 * the sandbox flag and the payment provider do not come from the caller's data.
 */
#include "analytics/events/analytics_purchase_finished_event.h"

namespace Services::Analytics {

AnalyticsPurchaseFinishedEvent::AnalyticsPurchaseFinishedEvent(AnalayticsPurchaseData purchaseData)
    : AnalyticsEvent("Purchase Finished"), _data(std::move(purchaseData)) {}

Engine::Task<> AnalyticsPurchaseFinishedEvent::Prepare() {
  co_await AnalyticsEvent::Prepare();
  Set("Product Id", _data.ProductId);
  Set("Transaction Id", _data.TransactionId);
  Set("Currency Code", _data.CurrencyCode);
  Set("Product Price", _data.ProductPrice);
  Set("Error Message", _data.ErrorMessage);
  // Depends on the session's environment and not on the receipt: dev counts as sandbox, and no
  // other environment does.
  Set("Sandbox Purchase", Session().GetEnvironment() == Environment::dev);
  Set("Purchase Response", _data.Response);
  Set("Purchase Receipt", _data.Receipt);
  Set("Payment Provider", GetPaymentProvider());
  Set("Store Entry Point", _data.EntryPoint);
  Set("Product Price Amount", _data.PriceAmount);
  Set("Product Type", _data.ProductType);
  Set("Game Area", _data.GameArea);
}

}  // namespace Services::Analytics
