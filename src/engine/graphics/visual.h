#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Painter;

// What a node hands down to its subtree when the scene is drawn or hit-tested.
struct DrawState {
  Transform ToScreen;
  // The node's rectangle in its own coordinates.
  Rect Area;
  // In screen pixels.
  Rect Clip;
  float Alpha = 1;
  bool TakesPointer = true;
};

// A component that has a place in the drawing order.
class Visual : public Component {
 public:
  // Changes the state for its node and everything below.
  virtual void Adjust(DrawState&) const {}
  virtual void Draw(Painter&) const {}
};

// A visual with a tint.
class Graphic : public Visual {
 public:
  Engine::Color Color;

  void Describe(Fields& fields) override;
};

// Draws its subtree as one piece, placed by Order within the enclosing group or among the roots.
class SortingGroup final : public Visual {
 public:
  int Order = 0;
  bool SortAtRoot = false;

  void Describe(Fields& fields) override;
};

}  // namespace Engine
