/*
 * Holds the arithmetic of the race, free of scene nodes: who stands where, when the player passes
 * a point, and how high an opponent is at a given time.
 */
#include "meta/game_over/race.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Meta::Race {

using Engine::Seconds;

Lineup LineUp(const Data::LeaderboardEntries& rows, std::uint32_t score,
              std::string_view playerName) {
  const auto player = std::ranges::find_if(rows, [&](const auto& row) {
    return score > 0 && row.Score == score && row.Name == playerName;
  });

  Lineup lineup;
  if (!rows.empty()) lineup.FinalRank = rows.front().Rank + 1;
  // Rows run from the worst rank to the best. For ranks 8, 7, 6 with the player at 7, opponents
  // get places 1 and 3 and the target is 2. A player in the first row has nobody to pass and keeps
  // place 0.
  int place = player == rows.begin() ? 0 : 1;
  for (auto row = rows.begin(); row != rows.end(); ++row, ++place) {
    if (row == player) {
      lineup.TargetPlace = place;
      lineup.FinalRank = row->Rank;
    } else {
      lineup.Opponents.push_back({*row, place});
    }
  }
  return lineup;
}

std::optional<Seconds> Run::TimeAt(float x) const {
  if (x > ToX) return std::nullopt;
  if (x <= FromX) return Seconds::zero();
  // Inverse of a cubic ease-out. From 0 to 800 in 3 s, x = 700 leaves an eighth of the way, whose
  // cube root is 0.5, so it is reached after 1.5 s. The checks above keep the divisor positive.
  return Duration * (1 - std::cbrt((ToX - x) / (ToX - FromX)));
}

float Hop::HeightAt(Seconds time, float speed, float maxHeight) const {
  // Rises from ReachedAt to PassedAt up to maxHeight, then sinks at the same speed until it is
  // back at 0.
  const float risen = std::min((std::min(time, PassedAt) - ReachedAt).count() * speed, maxHeight);
  const float sunk = std::max((time - PassedAt).count(), 0.f) * speed;
  return std::max(risen - sunk, 0.f);
}

std::optional<Hop> PlanHop(const Run& run, float opponentX, float reach) {
  const auto passedAt = run.TimeAt(opponentX);
  if (!passedAt) return std::nullopt;
  return Hop{run.TimeAt(opponentX - reach).value_or(*passedAt), *passedAt};
}

}  // namespace Meta::Race
