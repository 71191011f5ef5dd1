/*
 * Sizes the canvas node to the screen, and lets groups and masks alter the draw state passed to
 * their subtree. Fit runs again on each resize. Adjust combines with the inherited state, so
 * nested groups multiply their alpha and nested masks intersect.
 */
#include "engine/ui/canvas.h"

#include "engine/graphics/screen.h"
#include "engine/scene/node.h"

namespace Engine {

void Canvas::Describe(Fields&) {
  // Its children are created before it, and they need their size by then.
  Fit();
}

void Canvas::OnCreate() {
  Fit();
  Screen::Instance().OnResized.Add(this, &Canvas::Fit);
}

void Canvas::Fit() {
  const Vec2 screen = Screen::Instance().Size();
  GetNode().Scale = Vec2(1 / s_referencePixelsPerUnit);
  // The width stays 1080 and the height follows the screen's shape: 1440x3200 gives 1080x2400.
  GetNode().SetSize({s_referenceResolution.x, s_referenceResolution.x * screen.y / screen.x});
}

void CanvasGroup::Describe(Fields& fields) { VX_FIELDS(fields, Alpha, TakesPointer); }

void CanvasGroup::Adjust(DrawState& state) const {
  state.Alpha *= Alpha;
  state.TakesPointer = state.TakesPointer && TakesPointer;
}

void Mask::Adjust(DrawState& state) const {
  state.Clip = state.Clip.Intersection(state.ToScreen.Apply(state.Area));
}

}  // namespace Engine
