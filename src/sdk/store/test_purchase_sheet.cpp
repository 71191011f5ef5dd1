#include "sdk/store/test_purchase_sheet.h"

namespace Sdk {

Task<bool> TestPurchaseSheet::Ask(StoreProduct product) {
  GetNode().KeepAcrossScenes();
  for (const auto& name : _productNames->Children()) name->SetActive(name->Name == product.Id);
  _price->Text = product.LocalizedPriceString;

  Engine::Signal<bool> answer;
  _confirmButton->OnClick.Add(this, [answer] { answer(true); });
  _cancelButton->OnClick.Add(this, [answer] { answer(false); });
  const bool confirmed = co_await answer.Wait();
  GetNode().Destroy();
  co_return confirmed;
}

void TestPurchaseSheet::Describe(Fields& fields) {
  VX_FIELDS(fields, _confirmButton, _cancelButton, _price, _productNames);
}

}  // namespace Sdk
