#pragma once

#include <optional>

#include "data/booster_type.h"
#include "engine/core/event.h"

namespace Data {

struct UserData;

// Tells the counters that coins, stars or booster stock have changed.
class UserResourceChangeBroadcaster {
 public:
  enum class ResourceChangeType { COINS, STARS, UNDO, RECALL, SHUFFLE };

  // The flag says whether views should show the change at once.
  [[nodiscard]] static Engine::Event<ResourceChangeType, bool>& OnResouceChanged();

  static void AnalyzeUserData(const UserData& prevData, const UserData& newData,
                              bool immediateViewUpdate);
  static void BroadcastResourceChange(ResourceChangeType type, bool immediateViewUpdate);
  // Does nothing for a booster that is not stocked.
  static void BroadcastResourceChange(BoosterType type, bool immediateViewUpdate);

  // Nothing for coins and stars.
  [[nodiscard]] static std::optional<BoosterType> BoosterOf(ResourceChangeType type);
};
VX_ENUM(UserResourceChangeBroadcaster::ResourceChangeType, COINS, STARS, UNDO, RECALL, SHUFFLE)

using ResourceChangeType = UserResourceChangeBroadcaster::ResourceChangeType;

}  // namespace Data
