#pragma once

#include <map>
#include <set>

#include "engine/core/task.h"
#include "platform/mobile/store/grant_journal.h"
#include "sdk/store/store_client.h"

namespace Services::IAP {

struct IAPPurchaseResult {
  bool Success = false;
  std::optional<Sdk::StoreProduct> Product;
  // Of a success.
  std::string TransactionId;
  // Of a failure.
  bool Cancelled = false;
};

// The store's listener. It confirms a purchase only once the player record holds its goods.
class IAPManager final : public Sdk::IStoreListener {
 public:
  IAPManager();

  [[nodiscard]] static IAPManager& Instance();

  void InitializePurchasing();
  [[nodiscard]] bool Initialized() const { return _products.has_value(); }
  [[nodiscard]] std::optional<Sdk::StoreProduct> GetProductById(std::string_view id) const;

  // Ends when the store reports on this product, however long that takes. A success is the caller's
  // to grant.
  Engine::Task<IAPPurchaseResult> BuyProductID(std::string productId);

  // What the store delivered while nobody was waiting for it, oldest first.
  [[nodiscard]] const std::vector<Sdk::StorePurchase>& Unclaimed() const { return _unclaimed; }
  // Takes one of those, for the caller to grant.
  [[nodiscard]] std::optional<Sdk::StorePurchase> Claim(std::string_view productId);

  // The one save of the player record between these two is the grant. Without one, the purchase is
  // unclaimed again and the answer is false.
  void BeginGrant(const Sdk::StorePurchase& purchase) { _journal.Begin(purchase.TransactionId); }
  bool FinishGrant(const Sdk::StorePurchase& purchase);

  void OnInitialized(std::vector<Sdk::StoreProduct> products) override;
  void OnInitializeFailed(const std::string& message) override;
  void ProcessPurchase(const Sdk::StorePurchase& purchase) override;
  void OnPurchaseFailed(const std::string& productId, Sdk::PurchaseFailureReason reason,
                        const std::string& message) override;

 private:
  // False when nobody is waiting for that product.
  bool Respond(const std::string& productId, IAPPurchaseResult result);

  GrantJournal _journal;
  std::optional<std::vector<Sdk::StoreProduct>> _products;
  // By product id.
  std::map<std::string, Engine::Signal<IAPPurchaseResult>> _waiting;
  std::vector<Sdk::StorePurchase> _unclaimed;
  // A store may deliver a purchase more than once.
  std::set<std::string> _seenTransactions;
};

}  // namespace Services::IAP
