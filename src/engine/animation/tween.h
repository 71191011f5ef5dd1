#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Node;
struct Curve;
struct TweenState;

// A change over game time, linear unless eased:
//
//   Tween::Scale(node, {1, 1}, 0.3s).Eased(Ease::OutBack).After(0.1s).OnComplete(land);
//
// A tween dies with its node and runs whether or not that is shown. It reads its start value when
// its delay is over, delivers the exact end value before it completes, and does not complete when
// it is cancelled. Callbacks may use the node and its components; wrap them in Guard for anything
// that can die before the node.
class Tween {
 public:
  // No tween; cancelling it does nothing.
  Tween() = default;

  static Tween Value(Node& node, float from, float to, Seconds duration,
                     std::function<void(float)> apply);
  static Tween Call(Node& node, Seconds delay, std::function<void()> action);

  // To a world position.
  static Tween Move(Node& node, Vec2 to, Seconds duration);
  // These change Node::Position.
  static Tween MoveLocal(Node& node, Vec2 to, Seconds duration);
  static Tween MoveLocalX(Node& node, float to, Seconds duration);

  static Tween Scale(Node& node, Vec2 to, Seconds duration);
  static Tween Rotate(Node& node, float toDegrees, Seconds duration);
  static Tween Fade(CanvasGroup& group, float toAlpha, Seconds duration);
  static Tween Fade(Graphic& graphic, float toAlpha, Seconds duration);
  static Tween Tint(Graphic& graphic, Color to, Seconds duration);

  Tween Eased(Ease ease) const;
  Tween Eased(Curve curve) const;
  Tween After(Seconds delay) const;
  static constexpr int s_forever = -1;
  Tween Repeat(int times) const;
  // There and back, that many times.
  Tween PingPong(int times = s_forever) const;
  Tween OnStart(std::function<void()> callback) const;
  // After each step, with the eased progress.
  Tween OnUpdate(std::function<void(float)> callback) const;
  // An empty callback is allowed.
  Tween OnComplete(std::function<void()> callback) const;

  [[nodiscard]] bool IsRunning() const;
  void Cancel() const;
  // Those of the node itself and of its own components, not of its children.
  static void CancelAll(const Node& node);
  // Makes room for that many at once.
  static void Reserve(std::size_t count);

 private:
  explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}
  static Tween Start(Node& node, Seconds duration, std::function<void(float)> apply);
  template <class T, class Read, class Write>
  static Tween Towards(Node& node, T to, Seconds duration, Read read, Write write);
  // `member` belongs to the node or to one of its components.
  template <class T>
  static Tween Member(Node& node, T& member, T to, Seconds duration);

  std::shared_ptr<TweenState> _state;
};

}  // namespace Engine
