/*
 * Keeps one list of the booster types that can be held, which answers the membership test and
 * fills the starting stock.
 */
#include "data/booster_inventory_data.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

namespace Data {

// A type added here is also given to new players, three of it, under its enum name.
constexpr std::array s_stockedTypes{BoosterType::RECALL, BoosterType::SHUFFLE, BoosterType::UNDO};

bool BoosterInventoryData::IsInventoryBooster(BoosterType type) {
  return std::ranges::find(s_stockedTypes, type) != s_stockedTypes.end();
}

std::vector<BoosterInventoryData> BoosterInventoryData::GetDefaultInventory() {
  std::vector<BoosterInventoryData> stock;
  for (const BoosterType type : s_stockedTypes) {
    stock.push_back({std::string(Engine::EnumName(type)), s_defaultBoosterCount});
  }
  return stock;
}

std::string BoosterInventoryData::ToString() const {
  return fmt::format("{{ Id: {}, Amount: {} }}", Id, Amount);
}

}  // namespace Data
