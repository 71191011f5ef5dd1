/*
 * Converts the safe area to screen fractions: safe up to 1900 of 2000 gives an AnchorMax.y of
 * 0.95.
 */
#include "components/ui/canvas_safe_area_resize.h"

#include "engine/graphics/screen.h"
#include "engine/scene/node.h"

namespace Components {

void CanvasSafeAreaResize::UpdateCanvas_safeArea() {
  const auto& screen = Engine::Screen::Instance();
  const Engine::Rect safeArea = screen.SafeArea();
  // An empty area would collapse the node, so the anchors stay.
  if (safeArea.IsEmpty()) return;
  GetNode().AnchorMin = safeArea.Min / screen.Size();
  GetNode().AnchorMax = safeArea.Max / screen.Size();
}

}  // namespace Components
