#pragma once

#include "engine/scene/component.h"

namespace Engine {

// Shrinks its node as far as needed for its rectangle to fit into its parent's. It owns the node's
// scale.
class ShrinkToFit final : public Component {
 protected:
  void Start() override { LateUpdate(); }
  void LateUpdate() override;
};

// Lines its active children up, from left to right or from top to bottom, around their anchors'
// centre. The children keep the default anchor and pivot along that axis.
class Stack final : public Component {
 public:
  bool Vertical = false;
  float Spacing = 0;
  // Also sizes the node to the row, as the content of a scroll view needs.
  bool FitNode = false;

  void Describe(Fields& fields) override;

 protected:
  void Start() override { LateUpdate(); }
  void LateUpdate() override;
};

}  // namespace Engine
