/*
 * Compares two player records and raises one shared event for each resource whose amount differs,
 * passing on the caller's choice of immediate or deferred display. The event carries the kind of
 * resource and no amount, so a listener has to fetch the new value itself. One table ties boosters
 * to resource kinds and serves both the comparison and the lookups in either direction.
 */
#include "data/user_resource_change_broadcaster.h"

#include "data/user_data.h"
#include "engine/core/service.h"

namespace Data {
namespace {

// A booster left out of this table is neither compared nor announced, and BoosterOf cannot return
// it.
constexpr std::pair<BoosterType, ResourceChangeType> s_boosterTypeMap[]{
    {BoosterType::UNDO, ResourceChangeType::UNDO},
    {BoosterType::RECALL, ResourceChangeType::RECALL},
    {BoosterType::SHUFFLE, ResourceChangeType::SHUFFLE},
};

struct Events {
  Engine::Event<ResourceChangeType, bool> Changed;
};

}  // namespace

Engine::Event<ResourceChangeType, bool>& UserResourceChangeBroadcaster::OnResouceChanged() {
  return Engine::Service<Events>().Changed;
}

void UserResourceChangeBroadcaster::AnalyzeUserData(const UserData& prevData,
                                                    const UserData& newData,
                                                    bool immediateViewUpdate) {
  // A loss counts as much as a gain: going from 50 coins to 30 raises COINS once.
  if (prevData.Coins != newData.Coins)
    BroadcastResourceChange(ResourceChangeType::COINS, immediateViewUpdate);
  if (prevData.Stars != newData.Stars)
    BroadcastResourceChange(ResourceChangeType::STARS, immediateViewUpdate);
  for (const auto& [booster, resource] : s_boosterTypeMap) {
    if (prevData.GetBoosterAmountByType(booster) != newData.GetBoosterAmountByType(booster))
      BroadcastResourceChange(resource, immediateViewUpdate);
  }
}

void UserResourceChangeBroadcaster::BroadcastResourceChange(ResourceChangeType type,
                                                            bool immediateViewUpdate) {
  OnResouceChanged().Raise(type, immediateViewUpdate);
}

void UserResourceChangeBroadcaster::BroadcastResourceChange(BoosterType type,
                                                            bool immediateViewUpdate) {
  for (const auto& [booster, resource] : s_boosterTypeMap) {
    if (booster == type) BroadcastResourceChange(resource, immediateViewUpdate);
  }
}

std::optional<BoosterType> UserResourceChangeBroadcaster::BoosterOf(ResourceChangeType type) {
  for (const auto& [booster, resource] : s_boosterTypeMap) {
    if (resource == type) return booster;
  }
  return std::nullopt;
}

}  // namespace Data
