#include "components/ui/reparenting_controller.h"

#include <algorithm>

namespace Components {

void ReparentingController::SendToTopOf(Node& safeArea, bool captureButtonStateMap) {
  Node& panel = GetNode();
  if (captureButtonStateMap)
    _buttonStateMap = GenericButton::GetInteractiveStateMap(panel.FindAllBelow<GenericButton>());
  if (!IsLifted()) _originalIndex = panel.SiblingIndex();
  panel.SetParent(safeArea, Keep::World);
}

void ReparentingController::ReturnToOriginalParent() {
  if (!IsLifted()) return;
  GetNode().SetParent(*_originalParent, Keep::World);
  GetNode().SetSiblingIndex(std::min(_originalIndex, GetNode().SiblingIndex()));
  GenericButton::RestoreInteractiveStateMap(std::exchange(_buttonStateMap, {}));
}

}  // namespace Components
