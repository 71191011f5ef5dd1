#pragma once

#include "engine/graphics/sprite.h"
#include "engine/graphics/visual.h"

namespace Engine {

// A sprite in the world, 100 of its pixels to a unit, with its pivot on the node.
class SpriteRenderer final : public Graphic {
 public:
  Engine::Sprite Sprite;

  [[nodiscard]] Rect WorldBounds() const;

  void Describe(Fields& fields) override;
  void Draw(Painter& painter) const override;

 private:
  [[nodiscard]] Rect LocalBounds() const;
};

}  // namespace Engine
