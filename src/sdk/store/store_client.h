#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"

namespace Sdk {

// Every product is a consumable.
struct StoreProduct {
  std::string Id;
  double Price = 0;
  std::string LocalizedPriceString;
  std::string IsoCurrencyCode;
  bool AvailableToPurchase = true;

  void Describe(Engine::Fields& fields) {
    VX_FIELDS(fields, Id, Price, LocalizedPriceString, IsoCurrencyCode, AvailableToPurchase);
  }
};

// A product that has been paid for.
struct StorePurchase {
  std::string ProductId;
  // Never empty, and no other purchase has the same.
  std::string TransactionId;

  void Describe(Engine::Fields& fields) { VX_FIELDS(fields, ProductId, TransactionId); }
  bool operator==(const StorePurchase&) const = default;
};

enum class PurchaseFailureReason {
  UserCancelled,
  ExistingPurchasePending,
  PaymentDeclined,
  Unknown
};
VX_ENUM(PurchaseFailureReason, UserCancelled, ExistingPurchasePending, PaymentDeclined, Unknown)

class IStoreListener : public Engine::Object {
 public:
  virtual void OnInitialized(std::vector<StoreProduct> products) = 0;
  // The message may be empty.
  virtual void OnInitializeFailed(const std::string& message) = 0;
  // Comes again at every launch until the purchase is confirmed.
  virtual void ProcessPurchase(const StorePurchase& purchase) = 0;
  // The message may be empty.
  virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason,
                                const std::string& message) = 0;
};

// The listener may be called before a call returns.
class IStoreClient {
 public:
  virtual ~IStoreClient() = default;

  // Looks up the products of the build's catalogue, then delivers the unconfirmed purchases.
  virtual void Initialize(Engine::Ref<IStoreListener> listener) = 0;
  virtual void InitiatePurchase(const StoreProduct& product) = 0;
  // Tells the store that the player has the goods.
  virtual void ConfirmPurchase(const std::string& transactionId) = 0;
};

}  // namespace Sdk
