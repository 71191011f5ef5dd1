/*
 * Fills one shop row from an offer and passes presses of its buy button on with that offer.
 * Initialize can be called again to reuse the row for another offer.
 */
#include "meta/shop/shop_offer_view.h"

#include "components/text/text_view.h"
#include "components/ui/generic_button.h"
#include "meta/shop/shop_grant.h"
#include "meta/shop/shop_offer_image_view.h"

namespace Meta {

void ShopOfferView::Describe(Fields& fields) {
  VX_FIELDS(fields, _offerImage, _smallOfferBackground, _largeOfferBackground, _buyButton,
            _buyButtonLabel, _smallCoinCounter, _largeCoinCounter, _undoCounter, _recallCounter,
            _shuffleCounter);
}

void ShopOfferView::OnCreate() { _buyButton->OnReleased.Add(this, &ShopOfferView::OnBuyClicked); }

void ShopOfferView::Initialize(const Data::ShopOfferData& offer) {
  // Keeps a copy, which OnBuyClicked hands to the listeners later.
  _offerData = offer;
  // One booster of any kind is enough for the large layout; an offer of coins alone takes the
  // small one.
  const bool large = IncludesBoosters(offer);
  _smallOfferBackground->SetActive(!large);
  _largeOfferBackground->SetActive(large);
  (large ? _largeCoinCounter : _smallCoinCounter)->UpdateLabel(offer.CoinAmount);
  // Filled for both layouts, as the small one hides the background that holds these counters.
  _undoCounter->UpdateLabel(offer.UndoAmount);
  _recallCounter->UpdateLabel(offer.RecallAmount);
  _shuffleCounter->UpdateLabel(offer.ShuffleAmount);
  _offerImage->Initialize(offer, 1);
  _buyButtonLabel->UpdateLabel(offer.LocalizedPriceString);
}

void ShopOfferView::Enable() { _buyButton->SetInteractable(true); }

void ShopOfferView::Disable() { _buyButton->SetInteractable(false); }

}  // namespace Meta
