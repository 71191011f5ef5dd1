#pragma once

#include <cstdint>
#include <string>

#include "data/leaderboard_entry_data.h"

namespace Platform {

// The rows of one leaderboard: dummy opponents, made once for each launch, among which the
// backend's rows and the player's own take their places.
class LeaderboardEntriesManager {
 public:
  // Every theme's leaderboard has these numbers too.
  struct LeaderboardOptions {
    std::string LeaderboardID = "global";
    int TotalEntryCount = 35;
    // How many rows to ask the backend for.
    int MaxPlatformEntryCount = 35;
    int MaxDummyEntryCount = 35;
    // The step from one dummy's score to the next; the upper bound is exclusive.
    int MinRandomScore = 3407;
    int MaxRandomScore = 16073;

    [[nodiscard]] std::string GetInstanceKey() const;
  };

  const LeaderboardOptions Options;

  explicit LeaderboardEntriesManager(LeaderboardOptions options);

  // The global leaderboard, until another is selected.
  [[nodiscard]] static LeaderboardEntriesManager& ActiveInstance();
  static LeaderboardEntriesManager& SetActiveInstance(const LeaderboardOptions& options);
  // Selects the leaderboard of the theme being played, or the global one when there is none.
  static LeaderboardEntriesManager& UpdateActiveEntriesManager();

  // Makes new dummies and forgets the backend's rows.
  void Reset();
  [[nodiscard]] Data::LeaderboardEntries GetEntries() const { return _entries; }
  // The player stands below rows of the same score. A score of 0 has no row.
  [[nodiscard]] Data::LeaderboardEntries GetEntriesWithPlayerScore(std::uint32_t playerScore) const;
  // Replaces the rows of the last merge. The best dummies make room.
  void MergePlatformEntries(const Data::LeaderboardEntries& platformEntries);

 private:
  Data::LeaderboardEntries _generatedEntries;
  Data::LeaderboardEntries _entries;
};

}  // namespace Platform
