/*
 * Flies stars to the star counter. AnimateStars first adds them to the player record, while
 * FlyStars skips that step, so the choice between them decides whether stars are counted. Both end
 * in Fly, and the change is broadcast later, from OnAnimationAboutToComplete.
 */
#include "components/fly_ins/star_animation_controller.h"

#include <algorithm>

#include "data/play_sound.h"
#include "data/user_data_manager.h"
#include "data/user_resource_change_broadcaster.h"

namespace Components {
namespace {

void SaveStars(std::uint32_t starValue) {
  // The view update is deferred because the counter is to change when the stars arrive, not when
  // they are saved.
  Data::UserDataManager::Instance().ChangeData(
      Data::ViewUpdate::Deferred, [&](Data::UserData& record) { record.ModifyStars(starValue); });
}

}  // namespace

void StarAnimationController::Describe(Fields& fields) {
  TargetedSprites::Describe(fields);
  VX_FIELDS(fields, _starBarTransform);
}

void StarAnimationController::AnimateStars(std::uint32_t starValue, Vec2 position) {
  AnimateStars(starValue, position, _starBarTransform->WorldPosition());
}

void StarAnimationController::AnimateStars(std::uint32_t starValue, Vec2 origin, Vec2 target) {
  // Without stars there is no save, no flight and no sound.
  if (starValue == 0) return;
  SaveStars(starValue);
  Fly(starValue, origin, target);
}

void StarAnimationController::FlyStars(std::uint32_t starValue, Vec2 origin) {
  if (starValue > 0) Fly(starValue, origin, _starBarTransform->WorldPosition());
}

void StarAnimationController::Fly(std::uint32_t starValue, Vec2 origin, Vec2 target) {
  Activate(ConvertValueToSprites(starValue), origin, target);
  PlaySound(Data::AudioClipIDs::FX_STAR);
}

std::uint32_t StarAnimationController::ConvertValueToSprites(std::uint32_t starValue) {
  // Limits the sprites and not the stars: a value of 25 flies as 10 sprites, while AnimateStars
  // still saves 25.
  return std::min(starValue, s_maxStarSprites);
}

void StarAnimationController::OnAnimationAboutToComplete() {
  Data::UserResourceChangeBroadcaster::BroadcastResourceChange(Data::ResourceChangeType::STARS,
                                                               true);
}

}  // namespace Components
