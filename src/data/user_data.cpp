/*
 * Builds, reads and changes the record of one player. GetDefault makes a new player's record, and
 * FromStored lays a stored copy over it or reports that the copy holds nothing. The amounts change
 * through SaturatingAdd, in memory only; saving is left to UserDataManager.
 */
#include "data/user_data.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/saturating_add.h"
#include "engine/core/random.h"
#include "utils/reflection_util.h"

namespace Data {
namespace {

namespace ReflectionUtil = Quillbay::Utils::ReflectionUtil;

// For new players only: a stored copy that lacks its coins reads as 0, not as this amount.
constexpr std::uint32_t s_startingCoins = 5000;

template <class Entry>
std::string Join(const std::vector<Entry>& entries) {
  std::string text;
  // The comma goes before each entry but the first, so none trails at the end.
  for (const Entry& entry : entries) text += (text.empty() ? "" : ",") + entry.ToString();
  return text;
}

// One field with a number other than 0, or with a value that is neither null nor a number, is
// enough to make the copy count.
bool HoldsNothing(const Engine::Value& stored) {
  return std::ranges::all_of(ReflectionUtil::GetSerializableFieldNames<UserData>(),
                             [&](const std::string& name) {
                               const Engine::Value& field = stored[name];
                               return field.IsNull() || (field.IsNumber() && field.AsNumber() == 0);
                             });
}

}  // namespace

UserData UserData::GetDefault() {
  // Read once, so both login times of a new record are equal.
  const std::int64_t now = Engine::Time::UnixSeconds();
  return {
      .FirstLogin = now,
      .LastLogin = now,
      .Coins = s_startingCoins,
      .Boosters = BoosterInventoryData::GetDefaultInventory(),
      .MusicVolume = 1,
      .SoundFXVolume = 1,
      .InitalThemeID = std::string(s_defaultThemeID),
      .TrackingId = Engine::Random::NewGuid(),
  };
}

std::optional<UserData> UserData::FromStored(const Engine::Value& stored) {
  UserData data = ReflectionUtil::MergeData(GetDefault(), stored);
  // Judged on the stored value, since the merged record has a new player's texts and lists even
  // when the copy was empty.
  if (HoldsNothing(stored)) return std::nullopt;
  return data;
}

std::uint32_t UserData::GetBoosterAmountByType(BoosterType type) const {
  // Unlike BoosterInventoryManager's lookup, this leaves the record alone when the entry is
  // missing.
  const auto found = std::ranges::find(Boosters, Engine::EnumName(type), &BoosterInventoryData::Id);
  return found == Boosters.end() ? 0 : found->Amount;
}

// Spending 6,000 of 5,000 coins leaves 0.
void UserData::ModifyCoins(std::int64_t amount) { Coins = SaturatingAdd(Coins, amount); }

void UserData::ModifyStars(std::int64_t amount) { Stars = SaturatingAdd(Stars, amount); }

void UserData::ModifyAllBoosters(std::int64_t amount) {
  // Reaches only the entries already in the list; a type without one is not added.
  for (BoosterInventoryData& booster : Boosters)
    booster.Amount = SaturatingAdd(booster.Amount, amount);
}

std::string UserData::ToString() const {
  return fmt::format(
      "PlayerID: {}, \nFirstLogin: {}, \nLastLogin: {}, \nSessionCount: {}, \n"
      "SessionWriteCount: {}, \nPurchasesMade: {}, \nCoins: {}, \nStars: {}, \nBoosters: [{}] \n"
      "FTUEState: {}, \nMusicVolume: {}, \nSoundFXVolume: {} \nInitalThemeID: {} \n"
      "ThemeProgress: [{}] \n",
      PlayerID, FirstLogin, LastLogin, SessionCount, SessionWriteCount, PurchasesMade, Coins, Stars,
      Join(Boosters), FTUEState, MusicVolume, SoundFXVolume, InitalThemeID, Join(ThemesProgress));
}

// The names and their order are the format of the save file and of the cloud copy.
void UserData::Describe(Engine::Fields& fields) {
  VX_FIELDS(fields, PlayerID, SessionCount, SessionWriteCount, FirstLogin, LastLogin, PurchasesMade,
            Coins, Stars);
  // This stored name differs from the member's, so it is spelled out. Changing it would leave the
  // boosters in existing saves unread.
  fields("_boosters", Boosters);
  VX_FIELDS(fields, FTUEState, MusicVolume, SoundFXVolume, InitalThemeID);
  fields("_themesProgress", ThemesProgress);
  VX_FIELDS(fields, TrackingId);
}

}  // namespace Data
