/*
 * Builds a row of opponent markers and moves the player's marker along it to the place reached.
 * Initialize must come first: it gets the line-up from Race::LineUp, stores the start position and
 * creates the markers. AnimatePlayerMarkerToPosition then runs the race, or skips it, and
 * announces its start and end by events. During the race Race::Hop tells when each opponent jumps,
 * and UpdateOvertaking applies that to the markers.
 */
#include "meta/game_over/game_over_leaderboard.h"

#include <algorithm>

#include "meta/game_over/game_over_player_crown.h"
#include "meta/game_over/reportable_score.h"
#include "meta/leaderboard/leaderboard_player_marker.h"
#include "platform/platform_main.h"
#include "utils/scene/screen_util.h"

namespace Meta {
namespace {

using Platform::PlatformMain;

constexpr Seconds s_windupDuration = 0.5s;
constexpr Seconds s_skippedDuration = 0.25s;
constexpr float s_hopStepsPerSecond = 60;

void ShowCrown(const LeaderboardPlayerMarker& marker, std::uint32_t rank, bool animateIn) {
  if (const auto crown = marker.GetNode().FindBelow<GameOverPlayerCrown>())
    crown->SetRank(rank, animateIn);
}

}  // namespace

void GameOverLeaderboard::Describe(Fields& fields) {
  VX_FIELDS(fields, Config, _playerMarker, _bar);
}

// Place 0 is the player's starting point. With a start at 100 and a distance of 320, place 2 lies
// at 740.
float GameOverLeaderboard::PlaceX(int place) const {
  return _start.x + Config->MarkerDistance * static_cast<float>(place);
}

void GameOverLeaderboard::Initialize(std::uint32_t currentScore) {
  const auto rows = PlatformMain::Leaderboards().GetHighScores(ReportableScore(currentScore));
  _lineup = Race::LineUp(rows, currentScore, PlatformMain::PlayerInfo().GetPlayerName());
  // Taken before anything moves, because every place and hop height is measured from it.
  _start = _playerMarker->GetNode().Position;
  InitializeMarkers(static_cast<std::uint32_t>(rows.size()));
  InitializeBar();
}

void GameOverLeaderboard::InitializeMarkers(std::uint32_t rowCount) {
  // Avatars load in the order asked, and the player's is on screen from the start.
  _playerMarker->Initialize(
      {.Rank = rowCount + 1, .AvatarURL = PlatformMain::PlayerInfo().GetProfileImageURL()});
  // No rank is shown until the first opponent is reached.
  _playerMarker->SetRankText("--", false);
  _playerMarker->StartLoading();

  for (const auto& [row, place] : _lineup.Opponents) {
    const auto marker =
        Config->OpponentMarkerPrefab.InstantiateAs<LeaderboardPlayerMarker>(GetNode());
    marker->GetNode().Position = {PlaceX(place), _start.y};
    marker->GetNode().Scale = _playerMarker->GetNode().Scale;
    marker->Initialize(row);
    marker->StartLoading();
    ShowCrown(*marker, row.Rank, false);
    // Markers are appended by rising place, and so by rising x. UpdateOvertaking relies on this
    // order.
    _opponents.push_back({.Marker = marker});
  }
  // Done after the loop, since each new marker joins the same row and would otherwise follow the
  // player's.
  _playerMarker->GetNode().MakeLastSibling();
}

void GameOverLeaderboard::InitializeBar() {
  _bar->SetActive(_opponents.size() > 1);
  // Also guards front and back below, which need a non-empty list.
  if (!_bar->IsActive()) return;
  _bar->Position.x = PlaceX(_lineup.Opponents.front().Place);
  // The player may finish beyond the last opponent. With opponents at places 1 and 2 and the
  // target at 3, the bar spans two distances, 640 units at 320 each.
  _bar->SizeDelta.x =
      PlaceX(std::max(_lineup.Opponents.back().Place, _lineup.TargetPlace)) - _bar->Position.x;
}

Task<> GameOverLeaderboard::AnimatePlayerMarkerToPosition() {
  if (_lineup.IsSkipped()) {
    AnimationStarted.Raise(s_skippedDuration);
  } else {
    co_await RunToTarget();
  }
  // Replaces the rank of the last opponent reached, which UpdateOvertaking left on the label.
  _playerMarker->SetRankText(std::to_string(_lineup.FinalRank), false);
  ShowCrown(*_playerMarker, _lineup.FinalRank, true);
  // The row has its final size before AnimationComplete, whose listener goes on to enable
  // scrolling.
  TrimExcessSpace();
  AnimationComplete.Raise(_lineup.IsSkipped(), _lineup.FinalRank);
}

Task<> GameOverLeaderboard::RunToTarget() {
  Node& player = _playerMarker->GetNode();
  // The run starts behind the starting point, where the wind-up below takes the marker.
  const Race::Run run{_start.x - Config->Windup, PlaceX(_lineup.TargetPlace),
                      Config->AnimationDuration};
  PlanHops(run);

  Engine::Signal woundUp, arrived;
  Tween::MoveLocalX(player, run.FromX, s_windupDuration).Eased(Ease::OutQuad).OnComplete(woundUp);
  co_await woundUp.Wait();

  AnimationStarted.Raise(run.Duration);
  // Puts the target in the middle of the parent: with a width of 1080 and a target at 740 the row
  // moves to -200, which shows the target at 540.
  const float centredOnTarget = GetNode().Parent()->Size().x / 2 - run.ToX;
  // Race::Run::TimeAt inverts exactly this OutCubic curve. Another ease here would make opponents
  // jump before or after the player reaches them.
  Tween::MoveLocalX(player, run.ToX, run.Duration).Eased(Ease::OutCubic);
  Tween::MoveLocalX(GetNode(), centredOnTarget, run.Duration).Eased(Ease::OutCubic);
  Tween::Value(GetNode(), 0, run.Duration.count(), run.Duration, [this](float time) {
    UpdateOvertaking(Seconds(time));
  }).OnComplete(arrived);
  co_await arrived.Wait();
}

void GameOverLeaderboard::PlanHops(const Race::Run& run) {
  // Half the scaled width after the threshold is taken off. Two markers 215 wide at scale 1 give
  // 100 each with a threshold of 15, so they touch when their centres are 200 apart.
  const auto halfWidth = [this](const Node& marker) {
    return (marker.Size().x - Config->IntersectionThreshold) * marker.Scale.x / 2;
  };
  for (auto& [marker, hop] : _opponents) {
    const Node& node = marker->GetNode();
    hop =
        Race::PlanHop(run, node.Position.x, halfWidth(node) + halfWidth(_playerMarker->GetNode()));
  }
}

void GameOverLeaderboard::UpdateOvertaking(Seconds time) {
  // In units per second: 3 s times 2 times 60 gives 360.
  const float speed =
      Config->AnimationDuration.count() * Config->YPositionChangeRateFraction * s_hopStepsPerSecond;
  Ref<LeaderboardPlayerMarker> furthestReached;
  for (const auto& [marker, hop] : _opponents) {
    // Opponents beyond the target have no hop, and the rest are reached in order, so the first one
    // not yet due ends the search.
    if (!hop || time < hop->ReachedAt) break;
    marker->GetNode().Position.y =
        _start.y + hop->HeightAt(time, speed, Config->OppponentMaxHeight);
    furthestReached = marker;
  }
  if (furthestReached)
    _playerMarker->SetRankText(std::to_string(furthestReached->EntryData().Rank), false);
}

// Fits the row round its markers for scrolling. It keeps covering the window, so nothing moves.
void GameOverLeaderboard::TrimExcessSpace() {
  Node& row = GetNode();
  // Both edges are in the row's own coordinates and start as the visible window. At position -200
  // under a parent 1080 wide that is 200 to 1280. With a margin of 180, an opponent at 1380 pushes
  // the right edge to 1560.
  float left = -row.Position.x;
  float right = left + row.Parent()->Size().x;
  const float margin = Config->MarkerDistance / 2 + Config->ScrollMargin;
  for (const Opponent& opponent : _opponents) {
    const float x = opponent.Marker->GetNode().Position.x;
    left = std::min(left, x - margin);
    right = std::max(right, x + margin);
  }
  // The children move back by the same amount as the row moves forward, which cancels out on
  // screen and puts the row's left edge at 0.
  for (const auto& child : row.Children()) child->Position.x -= left;
  row.Position.x += left;
  row.SizeDelta.x = right - left;
}

void GameOverLeaderboard::LateUpdate() {
  for (const Opponent& opponent : _opponents) {
    Node& node = opponent.Marker->GetNode();
    // Checked again every frame, so markers return as the race or scrolling brings them into view.
    // The player's marker is not in this list.
    node.SetActive(Quillbay::Utils::ScreenUtil::IsVisibleOnScreen(node));
  }
}

}  // namespace Meta
