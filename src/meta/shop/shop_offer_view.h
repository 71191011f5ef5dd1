#pragma once

#include "data/shop_offer_data.h"
#include "engine/prelude.h"

namespace Components {
class GenericButton;
class TextView;
}  // namespace Components

namespace Meta {

class ShopOfferImageView;

// One row of the shop. An offer with boosters takes the large layout, any other the small one.
class ShopOfferView : public Component {
 public:
  Event<const Data::ShopOfferData&> OnPurchaseAttempt;

  void Initialize(const Data::ShopOfferData& offer);
  void OnBuyClicked() { OnPurchaseAttempt.Raise(_offerData); }
  void RemoveAllEvents() { OnPurchaseAttempt.Clear(); }
  void Enable();
  void Disable();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  Ref<ShopOfferImageView> _offerImage;
  // Each holds the counters of its layout.
  Ref<Node> _smallOfferBackground, _largeOfferBackground;
  Ref<Components::GenericButton> _buyButton;
  Ref<Components::TextView> _buyButtonLabel, _smallCoinCounter, _largeCoinCounter;
  Ref<Components::TextView> _undoCounter, _recallCounter, _shuffleCounter;
  Data::ShopOfferData _offerData;
};

}  // namespace Meta
