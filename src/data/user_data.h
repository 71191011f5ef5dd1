#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/booster_inventory_data.h"
#include "data/theme_progress_data.h"

namespace Data {

// Everything the game remembers about a player. It changes only through UserDataManager.
struct UserData {
  static constexpr std::string_view s_defaultThemeID = "theme1";

  std::string PlayerID;
  std::uint32_t SessionCount = 0;
  // The saves of the current session.
  std::uint32_t SessionWriteCount = 0;
  // In Unix seconds.
  std::int64_t FirstLogin = 0;
  std::int64_t LastLogin = 0;
  std::uint32_t PurchasesMade = 0;
  std::uint32_t Coins = 0;
  std::uint32_t Stars = 0;
  std::vector<BoosterInventoryData> Boosters;
  // 0 while the tutorial is pending, 1 once it is done.
  std::uint32_t FTUEState = 0;
  float MusicVolume = 0;
  float SoundFXVolume = 0;
  std::string InitalThemeID;
  std::vector<ThemeProgressData> ThemesProgress;
  std::string TrackingId;

  // The record of a new player.
  [[nodiscard]] static UserData GetDefault();
  // Reads a local or remote copy. Missing texts and lists take a new player's, missing numbers are
  // 0, and a copy that holds nothing at all gives nothing. Throws Engine::DataError for a wrong
  // type.
  [[nodiscard]] static std::optional<UserData> FromStored(const Engine::Value& stored);

  [[nodiscard]] std::uint32_t GetBoosterAmountByType(BoosterType type) const;
  // These stop at zero and at the largest signed 32-bit number.
  void ModifyCoins(std::int64_t amount);
  void ModifyStars(std::int64_t amount);
  void ModifyAllBoosters(std::int64_t amount);

  [[nodiscard]] std::string ToString() const;
  void Describe(Engine::Fields& fields);
  bool operator==(const UserData&) const = default;
};

}  // namespace Data
