/*
 * Scales a sprite's pixel bounds to world units, which serve both for drawing and for the bounds
 * in the world.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/painter.h"
#include "engine/scene/node.h"

namespace Engine {

Rect SpriteRenderer::LocalBounds() const {
  // These bounds are relative to the pivot, so the node's origin falls on it.
  const Rect pixels = Sprite.Bounds();
  return {pixels.Min / s_pixelsPerUnit, pixels.Max / s_pixelsPerUnit};
}

Rect SpriteRenderer::WorldBounds() const { return GetNode().WorldTransform().Apply(LocalBounds()); }

void SpriteRenderer::Describe(Fields& fields) {
  Graphic::Describe(fields);
  VX_FIELDS(fields, Sprite);
}

void SpriteRenderer::Draw(Painter& painter) const {
  painter.DrawSprite(Sprite, LocalBounds(), Color);
}

}  // namespace Engine
