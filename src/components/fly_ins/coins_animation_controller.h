#pragma once

#include "components/fly_ins/targeted_sprites.h"
#include "data/booster_type.h"

namespace Components {

// Only shows coins moving: the caller stores them. The counter follows as they arrive.
class CoinsAnimationController : public TargetedSprites {
 public:
  enum class AnimationDirection { COIN_INCOME, COIN_SPEND };

  // From the position to the counter, or the other way round.
  void AnimateCoins(std::uint32_t value, Vec2 position, AnimationDirection direction);
  void AnimateCoins(std::uint32_t value, Vec2 origin, Vec2 target);
  [[nodiscard]] static std::uint32_t ConvertCostToSpriteCount(std::uint32_t coinCost);

  [[nodiscard]] Vec2 GetBoosterPosition(Data::BoosterType boosterType) const;
  // A rescue popup names its clear button when it opens. The button counts while it is shown.
  void SetClearButton(Ref<Node> button) { _clearButton = button; }
  [[nodiscard]] Vec2 GetClearButtonPosition() const;

  void Describe(Fields& fields) override;

 protected:
  void OnAnimationAboutToComplete() override;

 private:
  Ref<Node> _coinBarTransform;
  Ref<Node> _recallBoosterTransform, _shuffleBoosterTransform;
  Ref<Node> _expandBoosterTransform, _undoBoosterTransform;
  Ref<Node> _clearButton;
  Vec2 _clearButtonFallBackPosition{1.7f, -3.61f};
};

}  // namespace Components
