/*
 * Adjusts nodes after the frame's updates: one component scales its node to fit the parent, the
 * other spaces children in a row. Both also run at Start, so the first frame is already laid out.
 * ShrinkToFit needs a parent.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace Engine {

void ShrinkToFit::LateUpdate() {
  const Vec2 size = GetNode().Size(), room = GetNode().Parent()->Size();
  float scale = 1;
  for (const int axis : {0, 1}) {
    if (size[axis] > 0 && room[axis] > 0) scale = std::min(scale, room[axis] / size[axis]);
  }
  GetNode().Scale = Vec2(scale);
}

void Stack::Describe(Fields& fields) { VX_FIELDS(fields, Vertical, Spacing, FitNode); }

void Stack::LateUpdate() {
  const int axis = Vertical ? 1 : 0;
  const float direction = Vertical ? -1 : 1;
  // Starting at minus one gap cancels the surplus one. Three children of 100 with a spacing of 10
  // make 320, centred at -110, 0 and 110.
  float length = -Spacing;
  for (const auto& child : GetNode().Children()) {
    if (child->IsActive()) length += child->Size()[axis] + Spacing;
  }
  float cursor = -length / 2;
  for (const auto& child : GetNode().Children()) {
    if (!child->IsActive()) continue;
    const float extent = child->Size()[axis];
    child->Position[axis] = direction * (cursor + extent / 2);
    cursor += extent + Spacing;
  }
  // Without active children the length is -Spacing, hence the floor at zero.
  if (FitNode) GetNode().SizeDelta[axis] = std::max(length, 0.f);
}

}  // namespace Engine
