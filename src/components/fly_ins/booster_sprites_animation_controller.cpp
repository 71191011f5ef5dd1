#include "components/fly_ins/booster_sprites_animation_controller.h"

#include <algorithm>

#include "data/user_resource_change_broadcaster.h"

namespace Components {
namespace {

constexpr Vec2 s_belowTheScreen{0, -500};

}  // namespace

void BoosterSpritesAnimationController::Describe(Fields& fields) {
  TargetedSprites::Describe(fields);
  VX_FIELDS(fields, _boosterSpritesInfo);
}

void BoosterSpritesAnimationController::OnBoosterReward(Data::BoosterType boosterType,
                                                        std::uint32_t boosterCount,
                                                        Vec2 originPosition,
                                                        std::function<void()> onComplete) {
  const auto info =
      std::ranges::find(_boosterSpritesInfo, boosterType, &BoosterSpriteInfo::BoosterType);
  if (info == _boosterSpritesInfo.end()) return;

  const auto& button = info->TargetTransform;
  Activate(boosterCount, originPosition, button ? button->WorldPosition() : s_belowTheScreen,
           info->Sprite, [boosterType, onComplete = std::move(onComplete)] {
             Data::UserResourceChangeBroadcaster::BroadcastResourceChange(boosterType, true);
             if (onComplete) onComplete();
           });
}

}  // namespace Components
