/*
 * Describes the outcome of one purchase and the event that reports it. The caller fills the data
 * and hands it over, and the event keeps it until Prepare.
 */
#pragma once

#include "analytics/analytics_event.h"

namespace Services::Analytics {

enum class PurchaseResponse { Success, Error };
VX_ENUM(PurchaseResponse, Success, Error)

enum class PaymentProvider { facebook, apple, googleplay };
VX_ENUM(PaymentProvider, facebook, apple, googleplay)

enum class ProductType { Consumable, Subscribable };
VX_ENUM(ProductType, Consumable, Subscribable)

struct AnalayticsPurchaseData {
  std::string ProductId;
  std::string TransactionId;
  std::string CurrencyCode;
  // As it was shown.
  std::string ProductPrice;
  OptionalText ErrorMessage;
  // Starts as Success, the first member, so a failed purchase must set it.
  PurchaseResponse Response{};
  OptionalText Receipt;
  OptionalText EntryPoint;
  float PriceAmount = 0;
  // Qualified because the field hides the enum of the same name.
  Analytics::ProductType ProductType{};
  // Supplied by the caller, whereas the funnel step event asks the session.
  OptionalText GameArea;
};

class AnalyticsPurchaseFinishedEvent : public AnalyticsEvent {
 public:
  using Response = PurchaseResponse;
  using PaymentProvider = Analytics::PaymentProvider;
  using ProductType = Analytics::ProductType;

  explicit AnalyticsPurchaseFinishedEvent(AnalayticsPurchaseData purchaseData);

  [[nodiscard]] static PaymentProvider GetPaymentProvider() { return PaymentProvider::googleplay; }

  Engine::Task<> Prepare() override;

 private:
  AnalayticsPurchaseData _data;
};

}  // namespace Services::Analytics
