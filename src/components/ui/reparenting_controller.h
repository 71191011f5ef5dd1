#pragma once

#include "components/ui/generic_button.h"

namespace Components {

// A panel that can be lifted above a popup. It keeps its place on the screen both ways.
class ReparentingController : public Component {
 public:
  // With `captureButtonStateMap`, its buttons are put back as they are now when it returns.
  void SendToTopOf(Node& safeArea, bool captureButtonStateMap);
  void ReturnToOriginalParent();

 protected:
  void OnCreate() override { _originalParent = GetNode().Parent(); }

 private:
  [[nodiscard]] bool IsLifted() const { return GetNode().Parent() != _originalParent.Get(); }

  Ref<Node> _originalParent;
  std::size_t _originalIndex = 0;
  GenericButton::InteractiveStateMap _buttonStateMap;
};

class HeaderPanel : public ReparentingController {};
class ScorePanel : public ReparentingController {};
class BoosterGroupPanel : public ReparentingController {};

}  // namespace Components
