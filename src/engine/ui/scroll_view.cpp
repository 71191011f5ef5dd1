/*
 * Moves Content along one axis by dragging, gliding and the wheel, and springs it back when it
 * leaves the view. Pointer events only collect movement; Update applies it once a frame. Both work
 * in the view's local space, so its scale does not matter.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

// Rates of decay a second.
constexpr float s_friction = 4;
constexpr float s_springBack = 14;
constexpr float s_velocitySmoothing = 25;

constexpr float s_dragBeyondEnds = 0.35f;
constexpr float s_wheelSpeed = 700;

}  // namespace

void ScrollView::Describe(Fields& fields) { VX_FIELDS(fields, Content, Vertical); }

float ScrollView::Along(Vec2 worldPoint) const {
  return GetNode().WorldTransform().Inverse().Apply(worldPoint)[Axis()];
}

// Gives the shortest move that puts the content back, or 0 if it is in place. With a view from
// -500 to 500 and content from -400 to 1200, the moves to the ends are -100 and -700, so the
// result is -100.
float ScrollView::Correction() const {
  const Rect view = GetNode().LocalRect();
  const Rect content = GetNode().WorldTransform().Inverse().Apply(Content->WorldRect());
  const float toMin = view.Min[Axis()] - content.Min[Axis()];
  const float toMax = view.Max[Axis()] - content.Max[Axis()];
  // Content that is longer than the view must cover it; shorter content must lie within it.
  return std::clamp(0.f, std::min(toMin, toMax), std::max(toMin, toMax));
}

void ScrollView::OnPointerDown(Vec2 point) {
  _pointer = Along(point);
  _velocity = 0;
  _dragging = true;
}

void ScrollView::OnPointerDrag(Vec2 point) {
  const float position = Along(point);
  // Adds up, as several drags may arrive between two updates.
  _dragged += position - std::exchange(_pointer, position);
}

void ScrollView::Update() {
  const float step = Time::Delta().count();
  if (!Content || step == 0) return;
  // Exponential decay makes the motion nearly independent of the frame rate: two half steps
  // multiply to one whole step.
  const auto decay = [step](float rate) { return std::exp(-rate * step); };
  const float correction = Correction();
  const bool beyondEnds = std::abs(correction) > 0.5f;
  float& position = Content->Position[Axis()];

  const float dragged = std::exchange(_dragged, 0);
  position += beyondEnds ? dragged * s_dragBeyondEnds : dragged;
  if (_dragging) {
    // Smooths the speed that the glide starts with, so one uneven frame does not decide it. At 60
    // frames a second about 66% of the old value remains.
    _velocity = Lerp(dragged / step, _velocity, decay(s_velocitySmoothing));
    return;
  }

  const Input& input = Input::Instance();
  if (input.Wheel() != 0) {
    const auto hovered = Input::TargetAt(input.PointerPosition());
    if (hovered && hovered->GetNode().IsInside(GetNode())) {
      // Added to the velocity, so quick wheel steps build up. One step from rest glides roughly
      // 700 / 4 = 175 units.
      _velocity += input.Wheel() * (Vertical ? -s_wheelSpeed : s_wheelSpeed);
    }
  }
  position += _velocity * step;
  if (beyondEnds) position += correction * (1 - decay(s_springBack));
  _velocity *= decay(beyondEnds ? s_springBack : s_friction);
  // Decay alone would never reach zero.
  if (std::abs(_velocity) < 1) _velocity = 0;
}

}  // namespace Engine
