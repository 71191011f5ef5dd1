#pragma once

#include "engine/core/task.h"
#include "sdk/state_file.h"
#include "sdk/store/store_client.h"

namespace Sdk {

// Sells the authored catalogue for nothing, through a sheet that says so.
class TestStoreClient : public IStoreClient, public Engine::Object {
 public:
  void Initialize(Engine::Ref<IStoreListener> listener) override;
  void InitiatePurchase(const StoreProduct& product) override;
  void ConfirmPurchase(const std::string& transactionId) override;

 private:
  Engine::Task<> Sell(StoreProduct product);

  Engine::Ref<IStoreListener> _listener;
  Engine::Task<> _sale;
  StateFile<std::vector<StorePurchase>> _unconfirmed{"test-store-purchases.json"};
};

}  // namespace Sdk
