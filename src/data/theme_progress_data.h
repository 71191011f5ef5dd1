/*
 * Holds the scores of one theme in the player record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/fields.h"

namespace Data {

struct ThemeProgressData {
  // The theme's ThemeID.
  std::string Id;
  std::uint32_t HighScore = 0;
  // Replaced by each stored run, even by a lower score, while HighScore only rises.
  std::uint32_t LastScore = 0;

  [[nodiscard]] std::string ToString() const;
  void Describe(Engine::Fields& fields) { VX_FIELDS(fields, Id, HighScore, LastScore); }
  bool operator==(const ThemeProgressData&) const = default;
};

}  // namespace Data
