/*
 * Builds a leaderboard's rows from generated dummies, platform rows and the player's score.
 * Managers are kept under a key made from their options, so selecting the same leaderboard again
 * brings back the same rows, and one manager is active at a time. Rows stand in ascending order of
 * score, the best one last with rank 1; the ranking and the search for the player's place both
 * rely on that.
 */
#include "platform/leaderboard_entries_manager.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "data/leaderboard_avatars.h"
#include "data/theme_config.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "platform/platform_main.h"

namespace Platform {
namespace {

using Data::LeaderboardEntries;
using Data::LeaderboardEntryData;
using LeaderboardOptions = LeaderboardEntriesManager::LeaderboardOptions;

constexpr int s_scoreStepUnit = 100;

struct Instances {
  // A map keeps its elements where they are, so Active and the references handed out stay valid as
  // managers are added. It must be declared before Active, whose initializer already adds the
  // global manager to it.
  std::map<std::string, LeaderboardEntriesManager> ByKey;
  LeaderboardEntriesManager* Active = &Get({});

  LeaderboardEntriesManager& Get(const LeaderboardOptions& options) {
    // A manager, and with it a set of dummies, is made only if the key is new.
    return ByKey.try_emplace(options.GetInstanceKey(), options).first->second;
  }
};

LeaderboardEntries Ranked(LeaderboardEntries entries) {
  // Expects the lowest score first: of 35 rows the first gets rank 35 and the last rank 1.
  auto rank = static_cast<std::uint32_t>(entries.size());
  for (LeaderboardEntryData& entry : entries) entry.Rank = rank--;
  return entries;
}

LeaderboardEntries GenerateDummyEntries(const LeaderboardOptions& options) {
  LeaderboardEntries entries;
  std::uint32_t score = 0;
  for (int rank = options.MaxDummyEntryCount; rank > 0; --rank) {
    // The random part is cut down to whole hundreds. With the default options an extra of 2589
    // counts as 2500, so this dummy stands 3407 + 2500 = 5907 above the one before.
    const int extra = Engine::Random::Int(0, options.MaxRandomScore - options.MinRandomScore);
    score += options.MinRandomScore + extra / s_scoreStepUnit * s_scoreStepUnit;
    entries.push_back({.Score = score,
                       .Rank = static_cast<std::uint32_t>(rank),
                       .Name = std::string(LeaderboardEntryData::DummyEntryName),
                       .AvatarURL = Data::LeaderboardAvatars::GetAvatarURL(rank + 1)});
  }
  return entries;
}

}  // namespace

std::string LeaderboardOptions::GetInstanceKey() const {
  // MaxPlatformEntryCount isn't in the key, so options that differ only in it share the manager
  // that was made first.
  return fmt::format("{}~[{},{},{},{}]", LeaderboardID, TotalEntryCount, MaxDummyEntryCount,
                     MinRandomScore, MaxRandomScore);
}

LeaderboardEntriesManager::LeaderboardEntriesManager(LeaderboardOptions options)
    : Options(std::move(options)) {
  Reset();
}

LeaderboardEntriesManager& LeaderboardEntriesManager::ActiveInstance() {
  return *Engine::Service<Instances>().Active;
}

LeaderboardEntriesManager& LeaderboardEntriesManager::SetActiveInstance(
    const LeaderboardOptions& options) {
  auto& instances = Engine::Service<Instances>();
  instances.Active = &instances.Get(options);
  return *instances.Active;
}

LeaderboardEntriesManager& LeaderboardEntriesManager::UpdateActiveEntriesManager() {
  LeaderboardOptions options;
  if (const auto theme = Data::ThemeConfig::ActiveConfig()) options.LeaderboardID = theme->ThemeID;
  return SetActiveInstance(options);
}

void LeaderboardEntriesManager::Reset() {
  // The dummies are also kept apart, so that each merge can start again from them alone.
  _entries = _generatedEntries = GenerateDummyEntries(Options);
}

LeaderboardEntries LeaderboardEntriesManager::GetEntriesWithPlayerScore(
    std::uint32_t playerScore) const {
  if (playerScore == 0) return _entries;
  const IPlatformPlayerInfo& info = PlatformMain::PlayerInfo();
  const LeaderboardEntryData player{
      .Score = playerScore, .Name = info.GetPlayerName(), .AvatarURL = info.GetProfileImageURL()};

  // Works on a copy, so the player's row never enters _entries and a later score leaves no old row
  // behind.
  LeaderboardEntries entries = _entries;
  // The first row that isn't below the player's score. Inserting before it puts the player under
  // rows of the same score.
  const auto above =
      std::ranges::lower_bound(entries, playerScore, {}, &LeaderboardEntryData::Score);
  // A full list keeps its size: the player replaces the next lower row, or the lowest if none is
  // lower. In a full list of 10, 20, 30 a score of 25 replaces 20, and a score of 5 replaces 10.
  // The test for an empty list keeps the other branch from writing through end() when
  // TotalEntryCount is 0.
  if (entries.empty() || std::ssize(entries) < Options.TotalEntryCount) {
    entries.insert(above, player);
  } else {
    *(above == entries.begin() ? above : above - 1) = player;
  }
  return Ranked(std::move(entries));
}

void LeaderboardEntriesManager::MergePlatformEntries(const LeaderboardEntries& platformEntries) {
  // Signed, so that too many platform rows give a negative number, which the clamp turns into 0.
  // With 35 rows in all and 10 from the platform, the 25 lowest dummies stay.
  const auto room = Options.TotalEntryCount - std::ssize(platformEntries);
  const auto dummies = std::clamp<std::ptrdiff_t>(room, 0, std::ssize(_generatedEntries));
  LeaderboardEntries entries(_generatedEntries.begin(), _generatedEntries.begin() + dummies);
  entries.insert(entries.end(), platformEntries.begin(), platformEntries.end());
  _entries = Ranked(LeaderboardEntryData::SortEntriesByScore(std::move(entries)));
}

}  // namespace Platform
