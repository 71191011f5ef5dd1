#include "sdk/store/test_store_client.h"

#include "engine/prelude.h"
#include "sdk/store/test_purchase_sheet.h"

namespace Sdk {
namespace {

struct StoreCatalogue {
  std::vector<StoreProduct> Products;

  void Describe(Fields& fields) { VX_FIELDS(fields, Products); }
};

}  // namespace

void TestStoreClient::Initialize(Ref<IStoreListener> listener) {
  _listener = listener;
  _listener->OnInitialized(Engine::LoadAsset<StoreCatalogue>("store_catalogue")->Products);
  for (const StorePurchase& purchase : _unconfirmed.Load()) _listener->ProcessPurchase(purchase);
}

void TestStoreClient::InitiatePurchase(const StoreProduct& product) {
  if (_sale.IsRunning()) {
    _listener->OnPurchaseFailed(product.Id, PurchaseFailureReason::ExistingPurchasePending, "");
    return;
  }
  _sale = Sell(product);
}

void TestStoreClient::ConfirmPurchase(const std::string& transactionId) {
  auto purchases = _unconfirmed.Load();
  std::erase_if(purchases, [&](const auto& other) { return other.TransactionId == transactionId; });
  _unconfirmed.Save(purchases);
}

Task<> TestStoreClient::Sell(StoreProduct product) {
  const auto sheet = Prefab::Load("TestPurchaseSheet").InstantiateAs<TestPurchaseSheet>();
  if (!co_await sheet->Ask(product)) {
    _listener->OnPurchaseFailed(product.Id, PurchaseFailureReason::UserCancelled, "");
    co_return;
  }

  const StorePurchase purchase{product.Id, Random::NewGuid()};
  auto purchases = _unconfirmed.Load();
  purchases.push_back(purchase);
  if (_unconfirmed.Save(purchases)) {
    _listener->ProcessPurchase(purchase);
  } else {
    _listener->OnPurchaseFailed(product.Id, PurchaseFailureReason::Unknown,
                                "the purchase could not be recorded");
  }
}

}  // namespace Sdk
