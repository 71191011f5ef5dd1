#pragma once

#include "engine/input/pointer_target.h"

namespace Engine {

// Lets the pointer or the wheel move Content, a child, across its rectangle, with inertia. Content
// springs back from beyond its ends. While the view is disabled it leaves the content alone. Add a
// Mask to clip it.
class ScrollView final : public PointerTarget {
 public:
  Ref<Node> Content;
  bool Vertical = false;

  void Describe(Fields& fields) override;
  void OnPointerDown(Vec2 point) override;
  void OnPointerDrag(Vec2 point) override;
  void OnPointerUp(bool) override { _dragging = false; }
  void OnPointerCancel() override { _dragging = false; }
  [[nodiscard]] bool TakesOverDrags() const override { return true; }

 protected:
  void Update() override;

 private:
  [[nodiscard]] int Axis() const { return Vertical ? 1 : 0; }
  [[nodiscard]] float Along(Vec2 worldPoint) const;
  // The move that would bring the content back within its ends.
  [[nodiscard]] float Correction() const;

  float _pointer = 0;
  float _dragged = 0;
  float _velocity = 0;
  bool _dragging = false;
};

}  // namespace Engine
