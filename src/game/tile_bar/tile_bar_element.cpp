/*
 * Flies one tile to its slot and leads it through the states from arrival to removal.
 * AccerlateTowardsGoal moves it until Arrive, which on the first landing plays an animation before
 * the element becomes matchable, and after later slides asks for a match check directly.
 * StartRemoveSequence queues the match animation on the shared timer. The tile-out callback then
 * marks the element as ready for removal, and the completion callback returns the tile to the
 * pool.
 */
#include "game/tile_bar/tile_bar_element.h"

#include <algorithm>

#include "game/tiles/tile_timeline_animator.h"
#include "utils/generic_object_pool.h"
#include "utils/math_util.h"
#include "utils/time/action_timer.h"
#include "utils/time/time_scale.h"

namespace Game {
namespace {

namespace Utils = Quillbay::Utils;

constexpr float s_friction = 0.1f;
constexpr float s_acceleration = 0.15f;
constexpr float s_acceleration_in_bar = 0.13f;
constexpr float s_maxSpeed = 0.85f;
constexpr Seconds s_matched_tile_removal_delay = 0.15s;
// The flight's length is only estimated, in steps of this many frames.
constexpr float s_estimateTimeScale = 6;

}  // namespace

TileBarElement::TileBarElement(Tile& tile, Utils::ActionTimer& actionTimer)
    : _tile(tile), _icon(tile.IconData), _actionTimer(actionTimer) {
  // A tween left on the node would compete with the movement done here. The forced update below
  // starts the return to full brightness even if the tile already counts as unblocked.
  Tween::CancelAll(tile.GetNode());
  tile.UpdateBlockedState(false, true);
}

void TileBarElement::SetGoal(Vec2 goalPos, bool jumpIfResting) {
  if (_atGoal && jumpIfResting) {
    if (_tile) _tile->GetNode().SetWorldPosition(goalPos);
  } else if (goalPos != _goalPos) {
    // Only a changed goal wakes a resting element. Setting the same one again causes no second
    // arrival and thus no extra match check.
    _atGoal = false;
  }
  _goalPos = goalPos;
}

void TileBarElement::StartScaleAnimation(float toScale) {
  Node& node = _tile->GetNode();
  // The scaling is meant to last about as long as the flight, so the goal must already be set: 30
  // frames at a rate of 60 would take 0.5 s.
  const float frames =
      Utils::MathUtil::CalculateStepsToReachTarget(Engine::Distance(node.WorldPosition(), _goalPos),
                                                   s_acceleration, s_friction, s_estimateTimeScale);
  Tween::Scale(node, Vec2(toScale), Seconds(frames / Utils::TimeScale::TargetFrameRate))
      .Eased(Ease::OutQuad);
}

void TileBarElement::AccerlateTowardsGoal(float timeScale, Vec2 prevElementVelocity) {
  if (_atGoal) return;
  // The tile may already be back in the pool while its element still holds a slot, so there is
  // nothing to move.
  if (!_tile) return Arrive();

  Node& node = _tile->GetNode();
  const Vec2 position = node.WorldPosition();
  const float distance = Engine::Distance(position, _goalPos);
  const float acceleration = IsMatchable() ? s_acceleration_in_bar : s_acceleration;
  // Friction and the limit apply before the acceleration. At a time scale of 1 a flying tile goes
  // from 0 to 0.15, then 0.2, and levels off at 0.85 + 0.15 = 1.
  _speed = std::clamp(_speed - s_friction * timeScale, 0.f, s_maxSpeed);
  if (distance <= acceleration + _speed) return Arrive();

  _speed += acceleration * timeScale;
  _velocity = GetUnitVector() * _speed;
  // Sliding left, it does not run into its neighbour.
  if (!IsAnimatingToTileBar() && prevElementVelocity.x < 0) {
    // Leftward speeds are negative, so the larger value is the slower one: -0.4 behind a neighbour
    // at -0.2 becomes -0.2.
    _velocity.x = std::max(_velocity.x, prevElementVelocity.x);
  }

  // On a long frame the step would carry it past the goal.
  const Vec2 step = _velocity * timeScale;
  if (Engine::Length(step) >= distance) return Arrive();
  // The height never drops below the goal's, and a tile that starts lower is lifted to it at once.
  node.SetWorldPosition({position.x + step.x, std::max(position.y + step.y, _goalPos.y)});
}

Vec2 TileBarElement::GetUnitVector() const {
  const Vec2 way = _goalPos - _tile->GetNode().WorldPosition();
  // On the goal itself the length is zero, so the zero vector is returned instead of dividing by
  // it.
  return way == Vec2(0) ? way : way / Engine::Length(way);
}

void TileBarElement::Arrive() {
  if (_tile) _tile->GetNode().SetWorldPosition(_goalPos);
  _velocity = Vec2(0);
  _speed = 0;
  // This is set before the events below, because the match check they lead to reads it. Elements
  // in the landing or removal states raise nothing.
  _atGoal = true;
  if (IsAnimatingToTileBar()) {
    OnReachedTileBar();
  } else if (IsMatchable()) {
    OnCheckMatch.Raise();
  }
}

void TileBarElement::OnReachedTileBar() {
  _state = ANIMATING_REACHED_TILEBAR;
  _tile->TimelineAnimator->PlayReachedTileBarAnimation(Guard(this, [this] {
    _state = MATCHABLE;
    OnCheckMatch.Raise();
  }));
}

void TileBarElement::StartRemoveSequence(std::size_t matchIndex, std::function<void()> onTileOut) {
  // The state changes before the delay starts, so checks made meanwhile no longer see the element
  // as matchable. A matchIndex of 2 waits 0.3 s.
  _state = ANIMATING_REMOVAL;
  _actionTimer.AddAction(Guard(this, [this, onTileOut] { PlayMatchAnimation(onTileOut); }),
                         s_matched_tile_removal_delay * static_cast<float>(matchIndex));
}

void TileBarElement::PlayMatchAnimation(std::function<void()> onTileOut) {
  // The tile may have been let go while the timer was waiting.
  if (!_tile) return;
  const auto tileOut = Guard(this, [this, onTileOut] {
    // The state must be set first, since onTileOut tests whether the whole run is ready.
    _state = READY_FOR_REMOVAL;
    onTileOut();
  });
  // The last tile of a run outlasts its element, and the first is outlasted by it.
  const auto complete = [element = Ref<TileBarElement>(this), tile = _tile] {
    if (element) element->_tile = nullptr;
    Utils::GenericObjectPool<Tile>::GetPool().ReturnObject(tile);
  };
  _tile->TimelineAnimator->PlayMatchAnimation(tileOut, complete);
}

void TileBarElement::Destroy() {
  RemoveAllListeners();
  _tile = nullptr;
  // The bar's Update may still read the velocity of an element that was removed during its own
  // arrival.
  _velocity = Vec2(0);
  _atGoal = true;
}

}  // namespace Game
