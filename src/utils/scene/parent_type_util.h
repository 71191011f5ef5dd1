/*
 * Finds the nearest canvas or sliced image by climbing from a node towards the root.
 */
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

// Both look at the node itself first.
namespace Quillbay::Utils::ParentTypeUtil {

[[nodiscard]] inline Engine::Ref<Engine::Canvas> GetCanvasParent(const Engine::Node& node) {
  return node.FindAbove<Engine::Canvas>();
}

[[nodiscard]] inline Engine::Ref<Engine::Image> GetSlicedImageParent(const Engine::Node& node) {
  for (const Engine::Node* at = &node; at; at = at->Parent()) {
    const auto image = at->Get<Engine::Image>();
    // An image of another kind does not end the climb, so an icon inside a sliced panel still
    // finds the panel.
    if (image && image->Type == Engine::Image::Kind::Sliced) return image;
  }
  return {};
}

}  // namespace Quillbay::Utils::ParentTypeUtil
