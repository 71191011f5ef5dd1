#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/prelude.h"
#include "meta/leaderboard/leaderboard_queue.h"

namespace Meta {

class ILeaderboardMarker;
class LeaderboardYourMarker;

struct HUDLeaderboardConfig {
  Prefab OpponentMarkerPrefab;
  // The share of the remaining way that the strip moves in a sixtieth of a second.
  float ScrollInterpolationPoint = 0.085f;
  // World units to a point of score.
  float ScoreToUnitsScale = 0.001f;
  // The score width of a stack, and the distance within which it takes a gift.
  std::uint32_t VisibleScoreThreshold = 4500;
  // The least distance between neighbours, in canvas pixels.
  float MinMarkerSpacing = 0;
  // The stretch at the far end over which a marker comes into sight, in canvas pixels.
  float EdgeFadeWidth = 1;

  void Describe(Fields& fields) {
    VX_FIELDS(fields, OpponentMarkerPrefab, ScrollInterpolationPoint, ScoreToUnitsScale,
              VisibleScoreThreshold, MinMarkerSpacing, EdgeFadeWidth);
  }
};

// The strip of opponents and gifts that scrolls towards the player's marker during a run.
class HUDLeaderboard : public Component {
 public:
  Ref<LeaderboardYourMarker> PlayerMarker;
  // Read when the rows have arrived.
  std::vector<Data::LeaderboardGiftData> GiftDataSet;

  Event<const Data::GiftData&> OnGiftReceived;
  // With the number of rows in the stack.
  Event<std::uint32_t> OnOpponentPassed;

  Task<> Initialize();
  void ScrollToPlayerScore(std::uint32_t score);
  // A worse rank than the present one is ignored.
  void SetPlayerRank(std::uint32_t rank, bool animate);
  void AnimateOut();
  // Empties the strip, until the next Initialize.
  void Reset();

  [[nodiscard]] std::uint32_t PlayerScore() const { return _playerScore; }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void Start() override { Initialize(); }
  void LateUpdate() override { UpdateScrolling(); }

 private:
  // Offsets are canvas pixels from the strip's origin.
  struct ActiveMarker {
    Ref<ILeaderboardMarker> Marker;
    float ScoreX;
    // Where it stands once it has made room for those before it. None until it is first placed.
    std::optional<float> GoalX;
  };

  [[nodiscard]] float OffsetOf(std::uint32_t score) const;
  [[nodiscard]] float Approach(float current, float goal) const;
  void UpdateScrolling();
  void AddMarkersInVisibleRange();
  void AddOpponentMarker(LeaderboardEntryQueueData entry);
  void AddGiftMarker(Data::LeaderboardGiftData gift);
  void Place(ILeaderboardMarker& marker, std::uint32_t score);
  void HoldMarkersApart();
  void CheckActiveMarkersRemoval();
  void Pass(Ref<ILeaderboardMarker> marker);

  HUDLeaderboardConfig _config;
  Ref<Node> _poolNode;
  // Its pivot is its left edge, where a marker stands when the player reaches its score.
  Ref<Node> _opponentsTransformGroup;

  // In the order in which they were added.
  std::vector<ActiveMarker> _activeMarkers;
  LeaderboardQueue _queue;
  std::uint32_t _playerScore = 0;
  std::optional<std::uint32_t> _playerRank;
  float _scrolledX = 0;
  Vec2 _inialScrollPos{0};
};

}  // namespace Meta
