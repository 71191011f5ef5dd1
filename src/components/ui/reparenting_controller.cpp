#include "components/ui/reparenting_controller.h"

#include <algorithm>

namespace Components {

void ReparentingController::SendToTopOf(Node& safeArea, bool captureButtonStateMap) {
  Node& panel = GetNode();
  if (!IsLifted()) {
    _home = {panel.SiblingIndex(), panel.Position, panel.Scale, panel.Rotation};
    // Not again while lifted, when a popup may have switched the buttons off.
    if (captureButtonStateMap) CaptureButtonStateMap();
  }
  panel.SetParent(safeArea, Keep::World);
}

void ReparentingController::ReturnToOriginalParent() {
  if (!IsLifted()) return;
  // Its place on the screen would carry home whatever the popup's clips have done to it.
  Node& panel = GetNode();
  panel.SetParent(*_originalParent, Keep::Local);
  panel.SetSiblingIndex(_home.SiblingIndex);
  panel.Position = _home.Position;
  panel.Scale = _home.Scale;
  panel.Rotation = _home.Rotation;
  RestoreButtonStateMap();
}

void ReparentingController::CaptureButtonStateMap() {
  _buttonStateMap = GenericButton::GetInteractiveStateMap(GetNode().FindAllBelow<GenericButton>());
}

void ReparentingController::RestoreButtonStateMap() {
  GenericButton::RestoreInteractiveStateMap(std::exchange(_buttonStateMap, {}));
}

}  // namespace Components
