#pragma once

#include <cstdint>
#include <vector>

#include "components/fly_ins/resource_animation_controllers.h"
#include "data/booster_type.h"
#include "data/shop_offer_data.h"
#include "engine/prelude.h"

namespace Components {
class CharacterAnimationController;
class SpineAnimationPlaceholder;
class TextAndIconView;
}  // namespace Components

namespace Meta {

class ShopOfferImageView;
class ShopTimelineAnimator;

// Celebrates an offer that is already in the player record, and flies it to the counters.
class PurchaseView : public Component {
 public:
  // Everything has arrived, and the view is hidden again.
  Event<> OnPurchaseConsumedSuccess;

  // Shows the view and plays it through. The booster buttons are lifted into `safeArea` meanwhile.
  Task<> Initialize(Data::ShopOfferData offer, Ref<Node> safeArea,
                    Components::ResourceAnimationControllers controllers);

  [[nodiscard]] static std::uint32_t ConvertAmountToSpriteCount(std::uint32_t amount);

  void Describe(Fields& fields) override;

 private:
  [[nodiscard]] Ref<Components::TextAndIconView> CounterOf(Data::BoosterType type) const;
  void ShowCounters(const Data::ShopOfferData& offer);
  void ShowCharacter();
  Task<> OnPurchaseHideComplete(Data::ShopOfferData offer,
                                Components::ResourceAnimationControllers controllers);

  // Each is optional.
  Ref<Components::TextAndIconView> _coinCounter, _undoCounter, _recallCounter, _shuffleCounter;
  Ref<ShopOfferImageView> _offerImageView;
  Ref<ShopTimelineAnimator> _animator;
  Ref<Components::SpineAnimationPlaceholder> _characterPlaceholder;
  Ref<Components::CharacterAnimationController> _character;
  // By BoosterType.
  std::vector<Sprite> _boosterSprites;
};

}  // namespace Meta
