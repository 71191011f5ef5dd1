/*
 * Makes tweens and hands them to the TweenRunner service, which steps them. Apart from Call, the
 * public factories come down to Towards, which turns a reader and a writer into one function of
 * progress; Start stores that in a TweenState shared by the runner and the returned handle. The
 * chained setters write to this state, so they need a tween that a factory made.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <optional>

#include "engine/animation/tween_runner.h"
#include "engine/core/service.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace Engine {

Tween Tween::Start(Node& node, Seconds duration, std::function<void(float)> apply) {
  // The arguments fill the first three fields of TweenState in order, so Target, Duration and
  // Apply must stay in front there.
  auto state = std::make_shared<TweenState>(node.GetHandle(), duration, std::move(apply));
  Service<TweenRunner>().Add(state);
  return Tween(std::move(state));
}

template <class T, class Read, class Write>
Tween Tween::Towards(Node& node, T to, Seconds duration, Read read, Write write) {
  // The start value is read on the first call, which comes once the delay is over, so changes made
  // to it during the delay still count.
  return Start(node, duration, [=, from = std::optional<T>()](float progress) mutable {
    if (!from) from = read();
    write(Lerp(*from, to, progress));
  });
}

template <class T>
Tween Tween::Member(Node& node, T& member, T to, Seconds duration) {
  return Towards(
      node, to, duration, [&member] { return member; }, [&member](T value) { member = value; });
}

Tween Tween::Value(Node& node, float from, float to, Seconds duration,
                   std::function<void(float)> apply) {
  return Towards(node, to, duration, [from] { return from; }, std::move(apply));
}

// With no duration, the first step past the delay already finishes and skips the empty Apply, so
// just the action runs. A later OnComplete would replace it.
Tween Tween::Call(Node& node, Seconds delay, std::function<void()> action) {
  return Start(node, {}, nullptr).After(delay).OnComplete(std::move(action));
}

Tween Tween::Move(Node& node, Vec2 to, Seconds duration) {
  return Towards(
      node, to, duration, [&node] { return node.WorldPosition(); },
      [&node](Vec2 position) { node.SetWorldPosition(position); });
}

Tween Tween::MoveLocal(Node& node, Vec2 to, Seconds duration) {
  return Member(node, node.Position, to, duration);
}
Tween Tween::MoveLocalX(Node& node, float to, Seconds duration) {
  return Member(node, node.Position.x, to, duration);
}
Tween Tween::Scale(Node& node, Vec2 to, Seconds duration) {
  return Member(node, node.Scale, to, duration);
}
Tween Tween::Rotate(Node& node, float toDegrees, Seconds duration) {
  return Member(node, node.Rotation, toDegrees, duration);
}
Tween Tween::Fade(CanvasGroup& group, float toAlpha, Seconds duration) {
  return Member(group.GetNode(), group.Alpha, toAlpha, duration);
}
Tween Tween::Fade(Graphic& graphic, float toAlpha, Seconds duration) {
  return Member(graphic.GetNode(), graphic.Color.A, toAlpha, duration);
}
Tween Tween::Tint(Graphic& graphic, Color to, Seconds duration) {
  return Member(graphic.GetNode(), graphic.Color, to, duration);
}

Tween Tween::Eased(Ease ease) const {
  _state->Easing = ease;
  return *this;
}

Tween Tween::Eased(Curve curve) const {
  _state->Shape = std::move(curve);
  return *this;
}

Tween Tween::After(Seconds delay) const {
  _state->Delay = std::max(delay, Seconds::zero());
  return *this;
}

Tween Tween::Repeat(int times) const {
  _state->Passes = times;
  return *this;
}

// A pass goes one way, so PingPong(2) makes four passes and ends on the start value; s_forever
// becomes -2, still negative and so without end.
Tween Tween::PingPong(int times) const {
  _state->Alternates = true;
  return Repeat(2 * times);
}

Tween Tween::OnStart(std::function<void()> callback) const {
  _state->OnStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(std::function<void(float)> callback) const {
  _state->OnUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  _state->OnComplete = std::move(callback);
  return *this;
}

// The node is tested too because the runner marks the tweens of a dead one as ended only at its
// next Advance.
bool Tween::IsRunning() const { return _state && !_state->Ended && _state->Target.IsAlive(); }

void Tween::Cancel() const {
  if (_state) _state->Ended = true;
}

void Tween::CancelAll(const Node& node) { Service<TweenRunner>().CancelAll(node.GetHandle()); }

void Tween::Reserve(std::size_t count) { Service<TweenRunner>().Reserve(count); }

}  // namespace Engine
