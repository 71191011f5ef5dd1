#pragma once

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sdk/store/store_client.h"

namespace Sdk {

class TestPurchaseSheet final : public Component {
 public:
  // True when the player confirms. The sheet goes with the answer.
  Task<bool> Ask(StoreProduct product);

  void Describe(Fields& fields) override;

 private:
  Ref<Engine::Button> _confirmButton;
  Ref<Engine::Button> _cancelButton;
  Ref<Engine::Label> _price;
  // Has a child for each product, named by its id.
  Ref<Node> _productNames;
};

}  // namespace Sdk
