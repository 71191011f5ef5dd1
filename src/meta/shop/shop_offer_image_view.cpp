/*
 * Shows the picture and shine that match an offer's size. Both take the caller's scale, which the
 * shine multiplies by its own factor for that size.
 */
#include "meta/shop/shop_offer_image_view.h"

#include "engine/ui/image.h"

namespace Meta {

using Data::ShopOfferSize;

void ShopOfferImageView::Describe(Fields& fields) {
  VX_FIELDS(fields, _shineLargeSize, _shineMediumSize, _shineSmallSize, _offerImage, _offerShine,
            _offerImages);
}

void ShopOfferImageView::Initialize(const Data::ShopOfferData& offer, float scaleOverride) {
  SetImageBasedOnSize(offer.Size, scaleOverride);
  UpdateShine(offer.Size, scaleOverride);
}

void ShopOfferImageView::SetImageBasedOnSize(ShopOfferSize size, float scaleOverride) {
  // The size is the index, and at() throws if the list has no picture for it.
  _offerImage->Sprite = _offerImages.at(static_cast<std::size_t>(size));
  _offerImage->SetNativeSize();
  _offerImage->GetNode().Scale = Vec2{scaleOverride};
}

// With the default factors, a MEDIUM offer at scale 1.5 gets 0.75 * 1.5 = 1.125. Sizes other than
// SMALL and MEDIUM use the large factor.
void ShopOfferImageView::UpdateShine(ShopOfferSize size, float scaleOverride) {
  const Vec2 shine = size == ShopOfferSize::SMALL    ? _shineSmallSize
                     : size == ShopOfferSize::MEDIUM ? _shineMediumSize
                                                     : _shineLargeSize;
  _offerShine->GetNode().Scale = shine * scaleOverride;
}

}  // namespace Meta
