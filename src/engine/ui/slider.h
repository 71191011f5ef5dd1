#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer_target.h"

namespace Engine {

class Image;

// Picks a value from 0 to 1 across the width of its knob's parent.
class Slider final : public PointerTarget {
 public:
  Event<float> OnValueChanged;

  [[nodiscard]] float Value() const { return _value; }
  // Raises OnValueChanged when it changes.
  void SetValue(float value);

  // Fill is a filled image, Knob a node.
  void Describe(Fields& fields) override;
  void OnPointerDown(Vec2 point) override { OnPointerDrag(point); }
  void OnPointerDrag(Vec2 point) override;

 protected:
  void OnCreate() override { ShowValue(); }

 private:
  void ShowValue();

  Ref<Image> _fill;
  Ref<Node> _knob;
  float _value = 1;
};

}  // namespace Engine
