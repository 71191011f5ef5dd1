/*
 * Turns the pointer events, text and wheel steps queued by the back ends into one frame's input.
 * BeginFrame publishes the text and wheel, takes events up to the first press or release, then
 * passes the outcome to the pressed target. That target keeps the pointer until it is released,
 * cancelled or taken over by an ancestor that wants drags.
 */
#include "engine/input/input.h"

#include <ranges>

#include "engine/core/service.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/screen.h"
#include "engine/input/pointer_target.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

// In world units.
constexpr float s_dragThreshold = 0.25f;
// A button shrinks under the finger, and fingers roll as they lift.
constexpr Vec2 s_releaseMargin{0.4f};

Ref<PointerTarget> FindDragTaker(const Node* node) {
  for (; node; node = node->Parent()) {
    const auto target = node->Get<PointerTarget>();
    if (target && target->IsRunning() && target->TakesOverDrags()) return target;
  }
  return {};
}

}  // namespace

Input& Input::Instance() { return Service<Input>(); }

Ref<PointerTarget> Input::TargetAt(Vec2 point) {
  // Backwards, so that what is drawn last, on top, is found first.
  for (const auto& [visual, state] : DrawOrder::Collect() | std::views::reverse) {
    auto* target = dynamic_cast<PointerTarget*>(visual);
    if (target && state.TakesPointer && state.Clip.Contains(point) &&
        state.ToScreen.Apply(state.Area).Contains(point)) {
      return target;
    }
  }
  return {};
}

void Input::PushPointer(PointerAction action, Vec2 position) {
  // Moves in a row collapse into the latest. One after a press is kept apart, so the press keeps
  // its own position.
  if (action == PointerAction::Move && !_queue.empty() && _queue.back().Action == action)
    _queue.pop_back();
  _queue.push_back({action, position});
}

void Input::PushText(std::string_view text) { _queuedText += text; }

void Input::PushWheel(float notches) { _queuedWheel += notches; }

void Input::CancelPointer() {
  _queue.clear();
  _down = false;
  // Emptied before the call, so a handler that cancels again finds nothing pressed.
  if (const auto pressed = std::exchange(_pressed, nullptr)) pressed->OnPointerCancel();
}

void Input::BeginFrame() {
  _typed.swap(_queuedText);
  _queuedText.clear();
  _wheel = std::exchange(_queuedWheel, 0);
  TakeEvents();
  Dispatch();
}

void Input::TakeEvents() {
  _wentDown = _wentUp = _moved = false;
  auto event = _queue.begin();
  // Of Move, Down, Up, this frame takes the first two and the next takes Up, so a quick tap shows
  // both changes.
  for (; event != _queue.end() && !_wentDown && !_wentUp; ++event) {
    const Vec2 position = Screen::Instance().FromWindow(event->Position);
    _moved = _moved || position != _position;
    _position = position;
    // A second Down while held changes nothing, nor does an Up after CancelPointer.
    _wentDown = event->Action == PointerAction::Down && !_down;
    _wentUp = event->Action == PointerAction::Up && _down;
    _down = (_down || _wentDown) && !_wentUp;
  }
  _queue.erase(_queue.begin(), event);
}

void Input::Dispatch() {
  // A target that stopped running since the press gets a cancel instead of further events.
  if (_pressed && !_pressed->IsRunning()) std::exchange(_pressed, nullptr)->OnPointerCancel();
  const Vec2 world = Camera::ScreenToWorld(_position);
  if (_wentDown) {
    _pressedAt = world;
    _pressed = TargetAt(_position);
    if (_pressed) _pressed->OnPointerDown(world);
    // Moving to the point of the press does not count as a drag.
    return;
  }
  if (_moved && _pressed) Drag(world);
  if (_wentUp && _pressed) {
    const auto released = std::exchange(_pressed, nullptr);
    released->OnPointerUp(released->GetNode().WorldRect().Grown(s_releaseMargin).Contains(world));
  }
}

void Input::Drag(Vec2 world) {
  // Measured from the press, not the last move: pressed at x = 1, a pointer at 1.2 stays with its
  // target, while 1.3 hands it over. A target that takes drags itself is not replaced.
  if (!_pressed->TakesOverDrags() && Distance(_pressedAt, world) > s_dragThreshold) {
    if (const auto taker = FindDragTaker(_pressed->GetNode().Parent())) {
      std::exchange(_pressed, taker)->OnPointerCancel();
      // The taker starts from the original point, and the drag below brings it up to date.
      taker->OnPointerDown(_pressedAt);
    }
  }
  _pressed->OnPointerDrag(world);
}

}  // namespace Engine
