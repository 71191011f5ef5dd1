#pragma once

#include "components/ui/generic_button.h"

namespace Components {

// A panel that can be lifted above a popup. It keeps its place on the screen as it is lifted, and
// returns to where it was.
class ReparentingController : public Component {
 public:
  // With `captureButtonStateMap`, its buttons are put back as they are now when it returns.
  void SendToTopOf(Node& safeArea, bool captureButtonStateMap);
  void ReturnToOriginalParent();

 protected:
  void OnCreate() override { _originalParent = GetNode().Parent(); }

 private:
  struct Placement {
    std::size_t SiblingIndex = 0;
    Vec2 Position{0};
    Vec2 Scale{1};
    float Rotation = 0;
  };

  void CaptureButtonStateMap();
  void RestoreButtonStateMap();
  [[nodiscard]] bool IsLifted() const { return GetNode().Parent() != _originalParent.Get(); }

  Ref<Node> _originalParent;
  Placement _home;
  GenericButton::InteractiveStateMap _buttonStateMap;
};

class HeaderPanel : public ReparentingController {};
class ScorePanel : public ReparentingController {};
class BoosterGroupPanel : public ReparentingController {};

}  // namespace Components
