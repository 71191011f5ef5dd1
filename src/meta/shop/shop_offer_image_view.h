/*
 * Declares the component that draws an offer's picture and shine, at a size the caller can scale.
 */
#pragma once

#include <vector>

#include "data/shop_offer_data.h"
#include "engine/prelude.h"

namespace Engine {
class Image;
}

namespace Meta {

// An offer's treasure in front of its shine.
class ShopOfferImageView : public Component {
 public:
  // Sets both images; the two calls below each set one.
  void Initialize(const Data::ShopOfferData& offer, float scaleOverride);
  void SetImageBasedOnSize(Data::ShopOfferSize size, float scaleOverride);
  void UpdateShine(Data::ShopOfferSize size, float scaleOverride);

  void Describe(Fields& fields) override;

 private:
  // Factors for the shine, multiplied by scaleOverride and not replaced by it.
  Vec2 _shineLargeSize{1}, _shineMediumSize{0.75f}, _shineSmallSize{0.5f};
  Ref<Engine::Image> _offerImage, _offerShine;
  // By ShopOfferSize.
  std::vector<Sprite> _offerImages;
};

}  // namespace Meta
