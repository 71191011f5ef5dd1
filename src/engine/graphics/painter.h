#pragma once

#include <vector>

#include "engine/graphics/draw_order.h"
#include "engine/host/renderer.h"

namespace Engine {

class Sprite;

// Turns what visuals draw, in their nodes' coordinates, into faded and clipped screen quads.
class Painter {
 public:
  void DrawWorld(Renderer& renderer);

  // For the visual that is being drawn.
  [[nodiscard]] const DrawState& State() const { return *_state; }
  [[nodiscard]] Renderer& GetRenderer() const { return *_renderer; }

  // `placement` is applied before the node's own transform.
  void DrawSprite(const Sprite& sprite, const Rect& area, Color tint,
                  const Transform& placement = {});
  void DrawRect(const Texture* source, const Rect& area, const Rect& uv, Color tint,
                const Transform& placement = {});
  // Convex; a triangle repeats its last corner.
  void DrawQuad(Quad quad);
  // Another node's subtree, where it stands and even if it is hidden. It must not draw trees
  // itself.
  void DrawTree(const Node& top, float alpha);

 private:
  void DrawItems(std::span<const DrawOrder::Item> items);
  void AddClipped(const Quad& quad);

  Renderer* _renderer = nullptr;
  const DrawState* _state = nullptr;
  std::vector<Quad> _quads;
  DrawOrder _treeOrder;
};

}  // namespace Engine
