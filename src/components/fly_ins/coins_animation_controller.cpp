/*
 * Shows coins flying between a position and the coin counter, and looks up where the booster
 * buttons are. The direction decides which end is the origin, and the overload with two points
 * then picks the number of sprites, starts the flight and plays the sound. The change itself is
 * broadcast later, from OnAnimationAboutToComplete.
 */
#include "components/fly_ins/coins_animation_controller.h"

#include "data/play_sound.h"
#include "data/user_resource_change_broadcaster.h"

namespace Components {
namespace {

namespace CoinPileSize {
constexpr std::uint32_t SMALL = 3, MEDIUM = 10, LARGE = 20;
}
namespace CoinCostThreshold {
// The largest values that still get the small and the medium pile.
constexpr std::uint32_t SMALL = 100, MEDIUM = 1000;
}

}  // namespace

void CoinsAnimationController::Describe(Fields& fields) {
  TargetedSprites::Describe(fields);
  VX_FIELDS(fields, _coinBarTransform, _recallBoosterTransform, _shuffleBoosterTransform,
            _expandBoosterTransform, _undoBoosterTransform, _clearButtonFallBackPosition);
}

void CoinsAnimationController::AnimateCoins(std::uint32_t value, Vec2 position,
                                            AnimationDirection direction) {
  // Needed for both directions, so the counter's node must be set before any coins fly.
  const Vec2 counter = _coinBarTransform->WorldPosition();
  if (direction == AnimationDirection::COIN_INCOME) {
    AnimateCoins(value, position, counter);
  } else {
    AnimateCoins(value, counter, position);
  }
}

void CoinsAnimationController::AnimateCoins(std::uint32_t value, Vec2 origin, Vec2 target) {
  Activate(ConvertCostToSpriteCount(value), origin, target);
  PlaySound(Data::AudioClipIDs::FX_COINS);
}

std::uint32_t CoinsAnimationController::ConvertCostToSpriteCount(std::uint32_t coinCost) {
  // Both bounds are inclusive: 100 gives 3 sprites, 101 and 1000 give 10, and 1001 gives 20. A
  // value of 0 still gives 3.
  if (coinCost <= CoinCostThreshold::SMALL) return CoinPileSize::SMALL;
  return coinCost <= CoinCostThreshold::MEDIUM ? CoinPileSize::MEDIUM : CoinPileSize::LARGE;
}

Vec2 CoinsAnimationController::GetBoosterPosition(Data::BoosterType boosterType) const {
  using enum Data::BoosterType;
  switch (boosterType) {
    case RECALL:
      return _recallBoosterTransform->WorldPosition();
    case SHUFFLE:
      return _shuffleBoosterTransform->WorldPosition();
    case UNDO:
      return _undoBoosterTransform->WorldPosition();
    case EXPAND_BAR:
      return _expandBoosterTransform->WorldPosition();
    case CLEAR_BAR:
      return GetClearButtonPosition();
    // Types without a button here get the world's origin, which a caller cannot tell from a real
    // position.
    default:
      return Vec2{0};
  }
}

Vec2 CoinsAnimationController::GetClearButtonPosition() const {
  // The reference is tested first because no popup may have named a button yet. One that is set
  // but hidden counts as missing too.
  const bool shown = _clearButton && _clearButton->IsShown();
  return shown ? _clearButton->WorldPosition() : _clearButtonFallBackPosition;
}

void CoinsAnimationController::OnAnimationAboutToComplete() {
  Data::UserResourceChangeBroadcaster::BroadcastResourceChange(Data::ResourceChangeType::COINS,
                                                               true);
}

}  // namespace Components
