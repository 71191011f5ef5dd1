/*
 * Takes a purchase from the store to a grant in the player record, and confirms it only after
 * that. BuyProductID parks a signal under the product id and the store's callbacks answer it; a
 * delivery that finds no waiter goes to the unclaimed list until Claim takes it. Either way the
 * caller then runs BeginGrant, one save and FinishGrant, in that order.
 */
#include "platform/mobile/store/iap_manager.h"

#include <algorithm>

#include "engine/prelude.h"
#include "platform/platform_main.h"
#include "sdk/clients.h"

namespace Services::IAP {
namespace {

Sdk::IStoreClient& Store() { return *Sdk::Clients::Instance().Store; }

}  // namespace

IAPManager::IAPManager() : _journal(Platform::PlatformMain::PlayerInfo().GetPlayerStorageKey()) {}

IAPManager& IAPManager::Instance() { return Engine::Service<IAPManager>(); }

void IAPManager::InitializePurchasing() {
  if (Initialized()) return;
  try {
    Store().Initialize(this);
  } catch (const std::exception& exception) {
    OnInitializeFailed(exception.what());
  }
}

void IAPManager::OnInitialized(std::vector<Sdk::StoreProduct> products) {
  Log::Info("IAPManager Initialized successfully");
  _products = std::move(products);
}

void IAPManager::OnInitializeFailed(const std::string& message) {
  Log::Error("IAPManager Initialization Failed{}{}", message.empty() ? "" : " msg:", message);
}

std::optional<Sdk::StoreProduct> IAPManager::GetProductById(std::string_view id) const {
  if (!_products) return std::nullopt;
  const auto found = std::ranges::find(*_products, id, &Sdk::StoreProduct::Id);
  return found == _products->end() ? std::nullopt : std::optional(*found);
}

Task<IAPPurchaseResult> IAPManager::BuyProductID(std::string productId) {
  // The map holds one waiter per product id, so a second purchase of the same product is refused
  // while the first is open. The empty result has neither Success nor Cancelled set.
  if (!Initialized() || _waiting.contains(productId)) co_return {};
  const auto product = GetProductById(productId);
  if (!product || !product->AvailableToPurchase) {
    Log::Error(
        "IAPManager BuyProductID failed Not purchasing product, either is not found or is not "
        "available for purchase");
    co_return {};
  }

  Log::Info("IAPManager Purchasing product: {}", productId);
  // Registered before the store call, because the answer may come inside it, as it does from the
  // catch below. Respond removes the map entry, so the wait needs this copy.
  const auto response = _waiting[productId];
  try {
    Store().InitiatePurchase(*product);
  } catch (const std::exception& exception) {
    OnPurchaseFailed(productId, Sdk::PurchaseFailureReason::Unknown, exception.what());
  }
  co_return co_await response.Wait();
}

void IAPManager::ProcessPurchase(const Sdk::StorePurchase& purchase) {
  Log::Info("IAPManager ProcessPurchase: {}", purchase.ProductId);
  // Comes before the duplicate check, so a granted purchase is confirmed again at each delivery,
  // even if this run has already seen it.
  if (_journal.WasGranted(purchase.TransactionId)) {
    Store().ConfirmPurchase(purchase.TransactionId);
    return;
  }
  if (!_seenTransactions.insert(purchase.TransactionId).second) return;
  if (!Respond(purchase.ProductId, {.Success = true, .TransactionId = purchase.TransactionId}))
    _unclaimed.push_back(purchase);
}

void IAPManager::OnPurchaseFailed(const std::string& productId, Sdk::PurchaseFailureReason reason,
                                  const std::string& message) {
  Log::Info("IAPManager OnPurchaseFailed Product: '{}', PurchaseFailureReason: {}", productId,
            message.empty() ? EnumName(reason) : message);
  Respond(productId, {.Cancelled = reason == Sdk::PurchaseFailureReason::UserCancelled});
}

bool IAPManager::Respond(const std::string& productId, IAPPurchaseResult result) {
  // The entry leaves the map before the signal fires, so a caller who is resumed can buy the same
  // product again.
  const auto waiter = _waiting.extract(productId);
  if (!waiter) return false;
  result.Product = GetProductById(productId);
  waiter.mapped()(std::move(result));
  return true;
}

std::optional<Sdk::StorePurchase> IAPManager::Claim(std::string_view productId) {
  const auto found = std::ranges::find(_unclaimed, productId, &Sdk::StorePurchase::ProductId);
  if (found == _unclaimed.end()) return std::nullopt;
  // Copied first, because erase invalidates the iterator.
  const Sdk::StorePurchase purchase = *found;
  _unclaimed.erase(found);
  return purchase;
}

bool IAPManager::FinishGrant(const Sdk::StorePurchase& purchase) {
  using enum GrantJournal::Outcome;
  const auto outcome = _journal.Finish(purchase.TransactionId);
  // Undecided matches neither test: the purchase is left unconfirmed and off the unclaimed list,
  // and the answer is still true.
  if (outcome == Granted) Store().ConfirmPurchase(purchase.TransactionId);
  if (outcome == NotGranted) _unclaimed.push_back(purchase);
  return outcome != NotGranted;
}

}  // namespace Services::IAP
