#pragma once

#include "engine/graphics/sprite.h"
#include "engine/graphics/visual.h"

namespace Engine {

// A sprite over its node's rectangle. A node that is authored without a size takes the sprite's.
class Image final : public Graphic {
 public:
  enum class Kind {
    Simple,
    // The sprite's borders keep their size.
    Sliced,
    // Sliced, and cut off at Fill of its width.
    Filled,
    // Cropped to the circle inside the rectangle.
    Round,
  };

  Engine::Sprite Sprite;
  Kind Type = Kind::Simple;
  float Fill = 1;
  // The factor on the borders' size.
  float BorderScale = 1;
  // For simple images: fit inside the rectangle instead of stretching.
  bool PreserveAspect = false;

  void SetNativeSize();

  void Describe(Fields& fields) override;
  void Draw(Painter& painter) const override;

 protected:
  void OnCreate() override;
};
VX_ENUM(Image::Kind, Simple, Sliced, Filled, Round)

}  // namespace Engine
