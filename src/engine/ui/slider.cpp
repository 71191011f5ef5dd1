/*
 * Turns a pointer position into a fraction of the track's width and shows that value on the fill
 * image and the knob.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace Engine {

void Slider::Describe(Fields& fields) {
  fields("Fill", _fill);
  fields("Knob", _knob);
  fields("Value", _value);
}

void Slider::SetValue(float value) {
  value = std::clamp(value, 0.f, 1.f);
  if (std::exchange(_value, value) == value) return;
  ShowValue();
  OnValueChanged.Raise(value);
}

void Slider::OnPointerDrag(Vec2 point) {
  const Rect track = (_knob ? *_knob->Parent() : GetNode()).WorldRect();
  // On a track from 100 to 300, a pointer at 150 gives 0.25; SetValue clamps points beyond the
  // ends.
  if (track.Size().x > 0) SetValue((point.x - track.Min.x) / track.Size().x);
}

void Slider::ShowValue() {
  if (_fill) _fill->Fill = _value;
  if (_knob) _knob->AnchorMin.x = _knob->AnchorMax.x = _value;
}

}  // namespace Engine
