#pragma once

#include "engine/prelude.h"
#include "meta/game_over/race.h"

namespace Meta {

class LeaderboardPlayerMarker;

// Lengths are in the markers' own units.
struct GameOverLeaderboardConfig {
  Prefab OpponentMarkerPrefab;
  Seconds AnimationDuration = 3s;
  // Times AnimationDuration: how far a hopping opponent moves in a sixtieth of a second.
  float YPositionChangeRateFraction = 2;
  float MarkerDistance = 320;
  float ScrollMargin = 20;
  float Windup = 200;
  float OppponentMaxHeight = 300;
  // Taken off each marker's width before testing whether two touch.
  float IntersectionThreshold = 15;

  void Describe(Fields& fields) {
    VX_FIELDS(fields, OpponentMarkerPrefab, AnimationDuration, YPositionChangeRateFraction,
              MarkerDistance, ScrollMargin, Windup, OppponentMaxHeight, IntersectionThreshold);
  }
};

// Shows a run's place on the leaderboard as a race along a row of opponents. Its node is the row,
// which slides across its parent; the row, the bar and the markers are all anchored on the left.
class GameOverLeaderboard : public Component {
 public:
  Asset<GameOverLeaderboardConfig> Config;
  // With the time that the race takes.
  Event<Seconds> AnimationStarted;
  // With whether there was nobody to overtake, and the final rank.
  Event<bool, std::uint32_t> AnimationComplete;

  void Initialize(std::uint32_t currentScore);
  Task<> AnimatePlayerMarkerToPosition();
  [[nodiscard]] std::size_t OpponentMarkerCount() const { return _opponents.size(); }

  void Describe(Fields& fields) override;

 protected:
  void LateUpdate() override;

 private:
  struct Opponent {
    Ref<LeaderboardPlayerMarker> Marker;
    std::optional<Race::Hop> Hop;
  };

  void InitializeMarkers(std::uint32_t rowCount);
  void InitializeBar();
  Task<> RunToTarget();
  void PlanHops(const Race::Run& run);
  void UpdateOvertaking(Seconds time);
  void TrimExcessSpace();
  [[nodiscard]] float PlaceX(int place) const;

  Ref<LeaderboardPlayerMarker> _playerMarker;
  Ref<Node> _bar;
  Race::Lineup _lineup;
  std::vector<Opponent> _opponents;
  Vec2 _start{0};
};

}  // namespace Meta
