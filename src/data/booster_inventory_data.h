#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/booster_type.h"
#include "engine/core/fields.h"

namespace Data {

struct BoosterInventoryData {
  static constexpr std::uint32_t s_defaultBoosterCount = 3;

  // The name of the booster type.
  std::string Id;
  std::uint32_t Amount = 0;

  // The other boosters are paid for or act at once, and are never held.
  [[nodiscard]] static bool IsInventoryBooster(BoosterType type);
  [[nodiscard]] static std::vector<BoosterInventoryData> GetDefaultInventory();

  [[nodiscard]] std::string ToString() const;
  void Describe(Engine::Fields& fields) { VX_FIELDS(fields, Id, Amount); }
  bool operator==(const BoosterInventoryData&) const = default;
};

}  // namespace Data
