#pragma once

#include <cstdint>

#include "data/booster_type.h"

// The booster stock in the player record. Types that are never stocked are ignored.
namespace Data::BoosterInventoryManager {

// -1 for a type that is not stocked. A record that lacks the entry gains it, empty, and is saved.
int GetBoosterIndex(BoosterType type);
[[nodiscard]] std::uint32_t GetBoosterInventoryCount(BoosterType type);
void AddBoosterCount(BoosterType type, std::uint32_t amount, bool save, bool immediateViewUpdate);
// True for any stocked type, even when none was left.
bool ConsumeBooster(BoosterType type, bool save);
void ResetToDefaults();

}  // namespace Data::BoosterInventoryManager
