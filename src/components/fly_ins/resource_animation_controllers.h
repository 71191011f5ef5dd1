#pragma once

#include "components/fly_ins/booster_sprites_animation_controller.h"
#include "components/fly_ins/coins_animation_controller.h"
#include "components/fly_ins/star_animation_controller.h"

namespace Components {

// A screen's reward fly-ins. Only the game scene has one for boosters.
struct ResourceAnimationControllers {
  Ref<CoinsAnimationController> Coins;
  Ref<StarAnimationController> Stars;
  Ref<BoosterSpritesAnimationController> Boosters;

  void Describe(Fields& fields) { VX_FIELDS(fields, Coins, Stars, Boosters); }
};

}  // namespace Components
