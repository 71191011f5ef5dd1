#pragma once

#include "engine/graphics/visual.h"

namespace Engine {

// Takes the presses that land on its node's rectangle, unless a target drawn later does. As it
// stands it only swallows them: content knows it as PointerBlocker. Points are world positions.
class PointerTarget : public Visual {
 public:
  virtual void OnPointerDown(Vec2) {}
  virtual void OnPointerDrag(Vec2) {}
  // Goes to the target that was pressed, wherever the pointer is by then.
  virtual void OnPointerUp(bool /*inside*/) {}
  // The press ended without a release: a scroll view took it over, or focus was lost.
  virtual void OnPointerCancel() {}
  // Whether it takes over the presses on its descendants once they turn into drags.
  [[nodiscard]] virtual bool TakesOverDrags() const { return false; }
};

}  // namespace Engine
