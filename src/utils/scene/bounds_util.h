#pragma once

#include <span>

#include "engine/scene/node.h"

// These look at a node and its active descendants. With nothing to measure they give an empty
// rectangle at the origin.
namespace Quillbay::Utils::BoundsUtil {

// The world bounds of the sprite renderers.
[[nodiscard]] Engine::Rect CalculateBoundsFromRenderers(const Engine::Node& node);
[[nodiscard]] Engine::Rect CalculateBoundsFromRenderers(
    std::span<const Engine::Ref<Engine::Node>> nodes);
// The world bounds of whatever takes the pointer.
[[nodiscard]] Engine::Rect CalculateBoundsFromColliders(const Engine::Node& node);

// The node's own rectangle with its size in world units, around the same centre.
[[nodiscard]] Engine::Rect CalculateRectTransformWorldBounds(const Engine::Node& node,
                                                             float pixelsPerUnit);
// From the node's coordinates to the world's.
[[nodiscard]] Engine::Rect TransformBounds(const Engine::Rect& bounds, const Engine::Node& node);

}  // namespace Quillbay::Utils::BoundsUtil
