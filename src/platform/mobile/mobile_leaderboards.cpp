/*
 * Fetches the active theme's PlayFab rows, turns them into the game's own entries and merges them
 * into that theme's entries manager. The player's own row is dropped on the way, because
 * GetHighScores puts the player in from the locally stored high score or a given one. Scores
 * travel the other way through SetHighScore, under the same statistic name.
 */
#include "platform/mobile/mobile_leaderboards.h"

#include <algorithm>
#include <ranges>

#include "data/leaderboard_avatars.h"
#include "data/theme_config.h"
#include "data/theme_progress_manager.h"
#include "platform/leaderboard_entries_manager.h"
#include "platform/mobile/avatar_address.h"
#include "platform/mobile/backend/play_fab_account_info.h"
#include "platform/mobile/backend/play_fab_leaderboards.h"
#include "platform/mobile/backend/play_fab_login.h"
#include "utils/string_util.h"

namespace Platform::Mobile {
namespace {

using namespace Services::PlayFabGameServices;
using Data::LeaderboardEntries;
using Data::LeaderboardEntryData;
using Engine::Task;

// The very best scores are left out when they are out of an ordinary run's reach.
constexpr int s_pruneScoresEntryLimit = 10;
constexpr std::uint32_t s_pruneScoresAboveScore = 100000;

// Without an active theme this falls back to the id in default-made leaderboard options.
std::string ActiveThemeID() {
  const auto theme = Data::ThemeConfig::ActiveConfig();
  return theme ? theme->ThemeID : LeaderboardEntriesManager::LeaderboardOptions().LeaderboardID;
}

// Reading and writing both take the name from here, so that they agree on its lower-case form.
std::string StatisticName() { return Quillbay::Utils::StringUtil::ToLower(ActiveThemeID()); }

std::uint32_t StoredHighScore() {
  return Data::ThemeProgressManager::GetThemeHighScore(ActiveThemeID());
}

// A missing name and an empty one both become the unnamed entry's name.
std::string NameOf(const Sdk::PlayerProfile& profile) {
  const std::string name = profile.DisplayName.value_or("");
  return name.empty() ? std::string(LeaderboardEntryData::UnnamedEntryName) : name;
}

// In ascending order.
LeaderboardEntries ConvertLeaderboardEntries(const Sdk::Leaderboard& received,
                                             bool pruneYourEntry) {
  // Either of them may be unknown, and the player's own row would come back as a rival.
  const auto accountId = PlayFabAccountInfo::PlayFabId();
  const auto loginId = PlayFabLogin::LoggedInPlayFabId();
  // An unknown id is an empty optional, which equals no string, so it matches no row.
  const auto isPlayer = [&](const std::string& id) { return id == accountId || id == loginId; };
  LeaderboardEntries rows;
  for (const Sdk::PlayerLeaderboardEntry& row : std::views::reverse(received)) {
    // A negative score has to go before the cast below, which would turn -1 into 4294967295, the
    // best score of all. The position is clamped to 0 for the same reason.
    if ((pruneYourEntry && isPlayer(row.PlayFabId)) || row.StatValue < 0) continue;
    rows.push_back({.Score = static_cast<std::uint32_t>(row.StatValue),
                    .Rank = static_cast<std::uint32_t>(std::max(row.Position, 0)),
                    .Name = NameOf(row.Profile),
                    .AvatarURL = ResolveAvatar(row.Profile.AvatarUrl)
                                     .value_or(Data::LeaderboardAvatars::GetFallbackAvatarURL())});
  }
  return LeaderboardEntryData::SortEntriesByScore(std::move(rows));
}

}  // namespace

Task<LeaderboardEntries> MobileLeaderboards::UpdateHighScores() {
  // The manager is picked before the wait, together with the statistic's name, so that both belong
  // to the theme active at the start.
  auto& manager = LeaderboardEntriesManager::UpdateActiveEntriesManager();
  const auto received = co_await PlayFabLeaderboards::GetEntries(
      StatisticName(), 0, manager.Options.MaxPlatformEntryCount);
  manager.MergePlatformEntries(LeaderboardEntryData::PruneScoresAbove(
      ConvertLeaderboardEntries(received, true), s_pruneScoresEntryLimit, s_pruneScoresAboveScore));
  // Any negative score asks for the stored high score.
  co_return GetHighScores(-1);
}

LeaderboardEntries MobileLeaderboards::GetHighScores(int playerScore) {
  // Zero is a real score here and is used as given; just negative values are replaced, which also
  // keeps them out of the unsigned cast.
  return LeaderboardEntriesManager::ActiveInstance().GetEntriesWithPlayerScore(
      playerScore < 0 ? StoredHighScore() : static_cast<std::uint32_t>(playerScore));
}

Task<std::uint32_t> MobileLeaderboards::GetYourHighScore() { co_return StoredHighScore(); }

Task<bool> MobileLeaderboards::SetHighScore(int score) {
  // Nothing is sent for zero or less, and the caller sees the same false as for a score that the
  // backend refused.
  if (score <= 0) co_return false;
  co_return co_await PlayFabLeaderboards::UpdatePlayerScore(StatisticName(), score);
}

}  // namespace Platform::Mobile
