#pragma once

#include <vector>

#include "data/shop_offer_data.h"
#include "engine/prelude.h"

namespace Meta {

// When its scene starts, looks for purchases that were paid for but never granted.
class DelayedPurchaseChecker : public Component {
 public:
  // At most once, and never while the loading overlay hides the scene.
  Event<const std::vector<Data::ShopOfferData>&> OnUnconsumedOffersFound;

  void Describe(Fields& fields) override { VX_FIELDS(fields, _offerList); }

 protected:
  void Start() override { Check(); }

 private:
  Task<> Check();

  Asset<Data::ShopOffersList> _offerList;
};

}  // namespace Meta
