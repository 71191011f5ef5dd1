/*
 * Flies booster sprites from the place of a reward to that booster's button. OnBoosterReward finds
 * the sprite and the target by type, and AnimateBooster starts the flight with a callback that
 * broadcasts the change before it runs the caller's own.
 */
#include "components/fly_ins/booster_sprites_animation_controller.h"

#include <algorithm>

#include "data/user_resource_change_broadcaster.h"

namespace Components {
namespace {

constexpr Vec2 s_belowTheScreen{0, -500};

Vec2 GetTargetPosition(const Ref<Node>& button) {
  // An entry may leave its button unset, and the sprites then head for the fixed point.
  return button ? button->WorldPosition() : s_belowTheScreen;
}

}  // namespace

void BoosterSpritesAnimationController::Describe(Fields& fields) {
  TargetedSprites::Describe(fields);
  VX_FIELDS(fields, _boosterSpritesInfo);
}

void BoosterSpritesAnimationController::OnBoosterReward(Data::BoosterType boosterType,
                                                        std::uint32_t boosterCount,
                                                        Vec2 originPosition,
                                                        std::function<void()> onComplete) {
  // If a type is listed twice, the first entry counts.
  const auto info =
      std::ranges::find(_boosterSpritesInfo, boosterType, &BoosterSpriteInfo::BoosterType);
  // The callback is dropped here too, so a caller must not wait for it when the type may have no
  // entry.
  if (info == _boosterSpritesInfo.end()) return;

  AnimateBooster(boosterCount, originPosition, GetTargetPosition(info->TargetTransform),
                 boosterType, info->Sprite, std::move(onComplete));
}

void BoosterSpritesAnimationController::AnimateBooster(std::uint32_t count, Vec2 origin,
                                                       Vec2 target, Data::BoosterType boosterType,
                                                       const Sprite& sprite,
                                                       std::function<void()> onComplete) {
  // Type and callback are captured by value, because they are needed after this call has returned.
  Activate(count, origin, target, sprite, [boosterType, onComplete = std::move(onComplete)] {
    Data::UserResourceChangeBroadcaster::BroadcastResourceChange(boosterType, true);
    if (onComplete) onComplete();
  });
}

}  // namespace Components
