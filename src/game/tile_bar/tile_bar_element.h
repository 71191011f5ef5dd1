#pragma once

#include <functional>

#include "game/tiles/tile.h"

namespace Quillbay::Utils {
class ActionTimer;
}

namespace Game {

// One tile in the bar. It keeps its place and its icon until its whole run has left, by which time
// the tile itself may be back in the pool.
class TileBarElement : public Engine::Object {
 public:
  enum class TileBarElementState {
    ANIMATING_TO_TILEBAR,
    ANIMATING_REACHED_TILEBAR,
    MATCHABLE,
    ANIMATING_REMOVAL,
    READY_FOR_REMOVAL,
  };

  // It has come to rest as a matchable element.
  Event<> OnCheckMatch;

  TileBarElement(Tile& tile, Quillbay::Utils::ActionTimer& actionTimer);

  [[nodiscard]] Ref<Tile> GetTile() const { return _tile; }
  [[nodiscard]] const IconData& Icon() const { return _icon; }
  [[nodiscard]] Vec2 GoalPos() const { return _goalPos; }
  // World units in a sixtieth of a second.
  [[nodiscard]] Vec2 Velocity() const { return _velocity; }
  // From its tile towards its goal.
  [[nodiscard]] Vec2 GetUnitVector() const;

  [[nodiscard]] bool HasTile() const { return static_cast<bool>(_tile); }
  [[nodiscard]] bool IsAtGoal() const { return _atGoal; }
  [[nodiscard]] bool IsMatchable() const { return _state == MATCHABLE; }
  [[nodiscard]] bool IsAnimatingToTileBar() const { return _state == ANIMATING_TO_TILEBAR; }
  [[nodiscard]] bool IsBeingRemoved() const { return _state >= ANIMATING_REMOVAL; }
  [[nodiscard]] bool IsReadyForRemoval() const { return _state == READY_FOR_REMOVAL; }

  // With `jumpIfResting`, a tile that was on its old goal is put on the new one.
  void SetGoal(Vec2 goalPos, bool jumpIfResting);
  void StartScaleAnimation(float toScale);
  void AccerlateTowardsGoal(float timeScale, Vec2 prevElementVelocity);
  void StartRemoveSequence(std::size_t matchIndex, std::function<void()> onTileOut);
  void RemoveAllListeners() { OnCheckMatch.Clear(); }
  // Lets go of the tile.
  void Destroy();

 private:
  using enum TileBarElementState;

  void Arrive();
  void OnReachedTileBar();
  void PlayMatchAnimation(std::function<void()> onTileOut);

  Ref<Tile> _tile;
  IconData _icon;
  Quillbay::Utils::ActionTimer& _actionTimer;
  TileBarElementState _state = ANIMATING_TO_TILEBAR;
  Vec2 _goalPos{0};
  Vec2 _velocity{0};
  float _speed = 0;
  // Remembered, since a world position does not read back exactly as it was set.
  bool _atGoal = false;
};

}  // namespace Game
