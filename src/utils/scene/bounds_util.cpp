/*
 * Measures nodes by joining the rectangles of their parts, and converts rectangles between spaces.
 * The measuring functions start from an empty rectangle and give it back when they find nothing.
 */
#include "utils/scene/bounds_util.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/pointer_target.h"

namespace Quillbay::Utils::BoundsUtil {

using Engine::Node;
using Engine::Rect;
using Engine::Search;

namespace {

// Empty rectangles are skipped on both sides, or the empty starting one would stretch the result
// to the origin.
void Include(Rect& bounds, const Rect& part) {
  if (!part.IsEmpty()) bounds = bounds.IsEmpty() ? part : bounds.Union(part);
}

}  // namespace

Rect CalculateBoundsFromRenderers(const Node& node) {
  Rect bounds;
  node.ForEachBelow<Engine::SpriteRenderer>(
      Search::ActiveOnly, [&](const auto& renderer) { Include(bounds, renderer.WorldBounds()); });
  return bounds;
}

Rect CalculateBoundsFromRenderers(std::span<const Engine::Ref<Node>> nodes) {
  Rect bounds;
  for (const auto& node : nodes) Include(bounds, CalculateBoundsFromRenderers(*node));
  return bounds;
}

Rect CalculateBoundsFromColliders(const Node& node) {
  Rect bounds;
  node.ForEachBelow<Engine::PointerTarget>(Search::ActiveOnly, [&](const auto& target) {
    Include(bounds, target.GetNode().WorldRect());
  });
  return bounds;
}

Rect CalculateRectTransformWorldBounds(const Node& node, float pixelsPerUnit) {
  const Rect local = node.LocalRect();
  // Only the size is divided: 200 by 100 at 100 pixels per unit gives 2 by 1.
  return Rect::Around(local.Center(), local.Size() / pixelsPerUnit);
}

Rect TransformBounds(const Rect& bounds, const Node& node) {
  return node.WorldTransform().Apply(bounds);
}

}  // namespace Quillbay::Utils::BoundsUtil
