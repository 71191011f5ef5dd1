#pragma once

#include "components/fly_ins/targeted_sprites.h"

namespace Components {

class StarAnimationController : public TargetedSprites {
 public:
  // Both add the stars to the player record at once; the counter follows as they arrive.
  void AnimateStars(std::uint32_t starValue, Vec2 position);
  void AnimateStars(std::uint32_t starValue, Vec2 origin, Vec2 target);
  // For stars that are in the player record already.
  void FlyStars(std::uint32_t starValue, Vec2 origin);
  [[nodiscard]] static std::uint32_t ConvertValueToSprites(std::uint32_t starValue);

  void Describe(Fields& fields) override;

 protected:
  void OnAnimationAboutToComplete() override;

 private:
  void Fly(std::uint32_t starValue, Vec2 origin, Vec2 target);

  static constexpr std::uint32_t s_maxStarSprites = 10;

  Ref<Node> _starBarTransform;
};

}  // namespace Components
