#pragma once

#include "engine/core/math.h"
#include "engine/graphics/visual.h"

namespace Engine {

// Scales its node to pixels and sizes it to the screen, keeping the reference width.
class Canvas final : public Component {
 public:
  static constexpr Vec2 s_referenceResolution{1080, 1920};
  static constexpr float s_referencePixelsPerUnit = s_pixelsPerUnit;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void Fit();
};

// Fades its whole subtree, sprites and skeletons included.
class CanvasGroup final : public Visual {
 public:
  float Alpha = 1;
  // When off, presses pass through the subtree.
  bool TakesPointer = true;

  void Describe(Fields& fields) override;
  void Adjust(DrawState& state) const override;
};

// Clips its subtree to its rectangle.
class Mask final : public Visual {
 public:
  void Adjust(DrawState& state) const override;
};

}  // namespace Engine
