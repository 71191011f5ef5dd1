#pragma once

#include "components/fly_ins/targeted_sprites.h"
#include "data/booster_type.h"

namespace Components {

class BoosterSpritesAnimationController : public TargetedSprites {
 public:
  struct BoosterSpriteInfo {
    Data::BoosterType BoosterType = Data::BoosterType::NONE;
    Ref<Node> TargetTransform;
    Engine::Sprite Sprite;

    void Describe(Fields& fields) { VX_FIELDS(fields, BoosterType, TargetTransform, Sprite); }
  };

  // The booster's counter follows, and `onComplete` runs, as the last sprite arrives. Nothing at
  // all happens for a type without an entry.
  void OnBoosterReward(Data::BoosterType boosterType, std::uint32_t boosterCount,
                       Vec2 originPosition, std::function<void()> onComplete = {});
  void AnimateBooster(std::uint32_t count, Vec2 origin, Vec2 target, Data::BoosterType boosterType,
                      const Sprite& sprite, std::function<void()> onComplete = {});

  void Describe(Fields& fields) override;

 private:
  std::vector<BoosterSpriteInfo> _boosterSpritesInfo;
};

}  // namespace Components
