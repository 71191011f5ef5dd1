/*
 * Reads and changes the booster amounts in the player record that UserDataManager holds. Lookups
 * by type go through GetBoosterIndex, which adds a missing entry on the way, so even reading a
 * count can save the record. Changes are made on a copy, which goes back through the manager.
 */
#include "data/booster_inventory_manager.h"

#include <algorithm>

#include "data/saturating_add.h"
#include "data/user_data_manager.h"

namespace Data::BoosterInventoryManager {
namespace {

const std::vector<BoosterInventoryData>& Stock() {
  return UserDataManager::Instance().GetData().Boosters;
}

bool ModifyAmount(BoosterType type, std::int64_t amount, bool save, bool immediateViewUpdate) {
  const int index = GetBoosterIndex(type);
  if (index < 0) return false;
  // Copied only after GetBoosterIndex, which may have just added the entry; an earlier copy would
  // lack that index.
  UserData data = UserDataManager::Instance().GetData();
  // Taking 1 from 0 leaves 0.
  data.Boosters[index].Amount = SaturatingAdd(data.Boosters[index].Amount, amount);
  UserDataManager::Instance().SetData(std::move(data), save, immediateViewUpdate);
  return true;
}

}  // namespace

int GetBoosterIndex(BoosterType type) {
  if (!BoosterInventoryData::IsInventoryBooster(type)) return -1;
  const std::string_view name = Engine::EnumName(type);
  const auto found = std::ranges::find(Stock(), name, &BoosterInventoryData::Id);
  // Worked out before ChangeData replaces the list and leaves `found` dangling. For a missing
  // entry it equals the old size, which is where push_back puts the new one.
  const int index = static_cast<int>(found - Stock().begin());
  if (found == Stock().end()) {
    UserDataManager::Instance().ChangeData(ViewUpdate::Immediate, [&](UserData& data) {
      data.Boosters.push_back({std::string(name), 0});
    });
  }
  return index;
}

std::uint32_t GetBoosterInventoryCount(BoosterType type) {
  const int index = GetBoosterIndex(type);
  return index < 0 ? 0 : Stock()[index].Amount;
}

void AddBoosterCount(BoosterType type, std::uint32_t amount, bool save, bool immediateViewUpdate) {
  ModifyAmount(type, amount, save, immediateViewUpdate);
}

bool ConsumeBooster(BoosterType type, bool save) { return ModifyAmount(type, -1, save, true); }

void ResetToDefaults() {
  UserDataManager::Instance().ChangeData(ViewUpdate::Immediate, [&](UserData& data) {
    data.Boosters = BoosterInventoryData::GetDefaultInventory();
  });
}

}  // namespace Data::BoosterInventoryManager
