/*
 * Scrolls opponents and gifts towards the player's marker as the score rises. Initialize fills a
 * queue from the backend's rows. ScrollToPlayerScore then places the queued items that come into
 * range, takes off those the player has reached, raising their events, and spaces out the rest.
 * These steps set goals, and UpdateScrolling eases the strip and its markers towards them.
 * OnCreate must run first, as it sets up the pool that opponent markers come from.
 */
#include "meta/leaderboard/hud_leaderboard.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ranges>
#include <string>
#include <utility>

#include "meta/leaderboard/leaderboard_gift_marker.h"
#include "meta/leaderboard/leaderboard_opponent_marker.h"
#include "meta/leaderboard/leaderboard_your_marker.h"
#include "platform/platform_main.h"
#include "utils/generic_object_pool.h"
#include "utils/time/time_scale.h"

namespace Meta {
namespace {

using OpponentPool = Quillbay::Utils::GenericObjectPool<LeaderboardOpponentMarker>;
using Platform::PlatformMain;

constexpr float s_snapStep = 0.001f;

// Only opponents are pooled; a gift marker is instantiated for a single use and so destroyed.
void Discard(Ref<ILeaderboardMarker> marker) {
  if (const auto opponent = marker.As<LeaderboardOpponentMarker>()) {
    OpponentPool::GetPool().ReturnObject(opponent);
  } else {
    marker->GetNode().Destroy();
  }
}

}  // namespace

void HUDLeaderboard::Describe(Fields& fields) {
  VX_FIELDS(fields, _config, _poolNode, _opponentsTransformGroup, PlayerMarker);
}

void HUDLeaderboard::OnCreate() {
  _inialScrollPos = _opponentsTransformGroup->Position;
  LeaderboardOpponentMarker::ConfigurePool(_config.OpponentMarkerPrefab, *_poolNode);
}

Task<> HUDLeaderboard::Initialize() {
  // The player's face need not wait for the backend, but the rank does.
  PlayerMarker->Initialize({.AvatarURL = PlatformMain::PlayerInfo().GetProfileImageURL()});
  PlayerMarker->SetRankText("", false);
  PlayerMarker->StartLoading();

  const auto rows = co_await PlatformMain::Leaderboards().UpdateHighScores();
  _queue = BuildLeaderboardQueue(rows, GiftDataSet, _config.VisibleScoreThreshold);
  // The front row is taken as the lowest: if its rank is 50 the player starts at 51, and with no
  // rows at 1.
  SetPlayerRank(rows.empty() ? 1 : rows.front().Rank + 1, false);
  AddMarkersInVisibleRange();
  HoldMarkersApart();
}

// Adding comes before removal, so that a jump in score past a queued opponent still places and
// passes it, with its events.
void HUDLeaderboard::ScrollToPlayerScore(std::uint32_t score) {
  _playerScore = score;
  AddMarkersInVisibleRange();
  CheckActiveMarkersRemoval();
  HoldMarkersApart();
}

void HUDLeaderboard::SetPlayerRank(std::uint32_t rank, bool animate) {
  if (_playerRank && rank > *_playerRank) return;
  _playerRank = rank;
  PlayerMarker->SetRankText(std::to_string(rank), animate);
}

void HUDLeaderboard::AnimateOut() {
  for (const ActiveMarker& active : _activeMarkers) active.Marker->AnimateOut();
}

// Passed markers have left the list already, and are discarded when their own fade ends.
void HUDLeaderboard::Reset() {
  for (const ActiveMarker& active : std::exchange(_activeMarkers, {})) Discard(active.Marker);
  _queue = {};
  _playerScore = 0;
  _playerRank.reset();
  _scrolledX = 0;
  _opponentsTransformGroup->Position = _inialScrollPos;
}

void HUDLeaderboard::UpdateScrolling() {
  _scrolledX = Approach(_scrolledX, -OffsetOf(_playerScore));
  _opponentsTransformGroup->Position = _inialScrollPos + Vec2{_scrolledX, 0};
  // With the strip's own easing, a marker that waits beside the player stands still on the screen.
  for (const ActiveMarker& active : _activeMarkers) {
    Node& node = active.Marker->GetNode();
    node.Position.x = Approach(node.Position.x, active.GoalX.value_or(node.Position.x));
    // On a strip 1000 wide with a fade of 100, a marker 950 from the player's place has alpha 0.5.
    const float toFarEnd = _opponentsTransformGroup->Size().x - (node.Position.x + _scrolledX);
    node.Pose.Alpha = std::clamp(toFarEnd / _config.EdgeFadeWidth, 0.f, 1.f);
  }
}

float HUDLeaderboard::OffsetOf(std::uint32_t score) const {
  return static_cast<float>(score) * _config.ScoreToUnitsScale * Engine::s_pixelsPerUnit;
}

// At a time scale of 1 and a share of 0.085, a goal 100 away is 91.5 away after one call. The time
// scale stretches the step but not the snap test.
float HUDLeaderboard::Approach(float current, float goal) const {
  const float step = std::clamp(_config.ScrollInterpolationPoint, 0.f, 1.f) * (goal - current);
  if (std::abs(step) < s_snapStep) return goal;
  return current + Quillbay::Utils::TimeScale::GetTimeScale() * step;
}

void HUDLeaderboard::AddMarkersInVisibleRange() {
  const auto visibleRange =
      static_cast<std::uint64_t>(_opponentsTransformGroup->Size().x / OffsetOf(1));
  const std::uint64_t limit = _playerScore + visibleRange;
  auto& [entries, gifts] = _queue;
  // A stack enters by its lowest score. Both lists ascend, so the first item beyond the limit ends
  // the loop.
  for (; !entries.empty() && entries.front().EntryStack.back().Score <= limit; entries.pop_front())
    AddOpponentMarker(std::move(entries.front()));
  for (; !gifts.empty() && gifts.front().Score <= limit; gifts.pop_front())
    AddGiftMarker(std::move(gifts.front()));
}

void HUDLeaderboard::AddOpponentMarker(LeaderboardEntryQueueData entry) {
  const std::uint32_t lowest = entry.EntryStack.back().Score;
  const auto marker = OpponentPool::GetPool().GetObject();
  marker->GetNode().SetParent(*_opponentsTransformGroup, Keep::Local);
  marker->GetNode().MakeFirstSibling();
  marker->Initialize(std::move(entry.EntryStack), std::move(entry.GiftData));
  marker->StartLoading();
  Place(*marker, lowest);
}

void HUDLeaderboard::AddGiftMarker(Data::LeaderboardGiftData gift) {
  const auto marker = gift.Prefab.InstantiateAs<LeaderboardGiftMarker>(*_opponentsTransformGroup);
  marker->Initialize(std::move(gift));
  Place(*marker, marker->Score());
}

// The position is provisional: HoldMarkersApart follows and, finding no goal yet, sets the marker
// down without easing.
void HUDLeaderboard::Place(ILeaderboardMarker& marker, std::uint32_t score) {
  marker.GetNode().Position.x = OffsetOf(score);
  _activeMarkers.push_back({marker, OffsetOf(score), std::nullopt});
}

// Works from the lowest score up. With a spacing of 100 and the player at 0, offsets 300, 340 and
// 600 become 300, 400 and 600. ScoreX is kept, so a marker can move back when room returns.
void HUDLeaderboard::HoldMarkersApart() {
  std::vector<ActiveMarker*> ascending;
  for (ActiveMarker& active : _activeMarkers) ascending.push_back(&active);
  std::ranges::stable_sort(ascending, {},
                           [](const auto* active) { return active->Marker->Score(); });

  // No goal lies behind the player, so a stack placed by its lowest score waits here until its
  // highest is reached.
  float firstFreeX = OffsetOf(_playerScore);
  for (ActiveMarker* active : ascending) {
    const float x = std::max(active->ScoreX, firstFreeX);
    if (!active->GoalX) active->Marker->GetNode().Position.x = x;
    active->GoalX = x;
    firstFreeX = x + _config.MinMarkerSpacing;
  }
}

void HUDLeaderboard::CheckActiveMarkersRemoval() {
  const auto isPassed = [this](const ActiveMarker& active) {
    return active.Marker->Score() <= _playerScore;
  };
  // The list is settled before any listener hears of it.
  std::vector<ActiveMarker> passed;
  std::ranges::copy_if(_activeMarkers, std::back_inserter(passed), isPassed);
  std::erase_if(_activeMarkers, isPassed);
  // The newest opponent has the best rank, so it goes first: passing ranks 9 and 8 at once shows
  // 8, and SetPlayerRank then ignores 9.
  for (const ActiveMarker& active : passed | std::views::reverse) Pass(active.Marker);
}

// The marker is off the active list but still on the strip, and scrolls with it until the fade
// ends.
void HUDLeaderboard::Pass(Ref<ILeaderboardMarker> marker) {
  marker->AnimateOut([marker] { Discard(marker); });
  if (const auto opponent = marker.As<LeaderboardOpponentMarker>()) {
    SetPlayerRank(opponent->EntryData().Rank, true);
    OnOpponentPassed.Raise(opponent->GetStackCount());
    if (opponent->GiftData) OnGiftReceived.Raise(*opponent->GiftData);
  } else {
    OnGiftReceived.Raise(marker.As<LeaderboardGiftMarker>()->GiftData);
  }
}

}  // namespace Meta
