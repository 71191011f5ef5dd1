#pragma once

#include <optional>
#include <string_view>

#include "data/leaderboard_entry_data.h"
#include "engine/core/time.h"

// The arithmetic of the game-over race.
namespace Meta::Race {

// Who stands where, in places counted from the player's start.
struct Lineup {
  struct Opponent {
    Data::LeaderboardEntryData Row;
    int Place;
  };

  // From the lowest score to the highest.
  std::vector<Opponent> Opponents;
  // 0 when there is nobody to overtake.
  int TargetPlace = 0;
  std::uint32_t FinalRank = 1;

  [[nodiscard]] bool IsSkipped() const { return TargetPlace == 0; }
};

// The player's row is the first with that score and name. A score of 0 has none.
[[nodiscard]] Lineup LineUp(const Data::LeaderboardEntries& rows, std::uint32_t score,
                            std::string_view playerName);

// The player's dash to the target, which slows down as a cubic ease-out does.
struct Run {
  float FromX = 0, ToX = 0;
  Engine::Seconds Duration{0};

  // Nothing for a point beyond its end.
  [[nodiscard]] std::optional<Engine::Seconds> TimeAt(float x) const;
};

// An opponent rises from when the player reaches it and sinks from when the player has passed it.
// Its height depends on the time alone, so a hop is the same at any frame rate.
struct Hop {
  Engine::Seconds ReachedAt{0}, PassedAt{0};

  // `speed` is in units a second.
  [[nodiscard]] float HeightAt(Engine::Seconds time, float speed, float maxHeight) const;
};

// Nothing for an opponent that is not overtaken. `reach` is the distance at which the two touch.
[[nodiscard]] std::optional<Hop> PlanHop(const Run& run, float opponentX, float reach);

}  // namespace Meta::Race
