#pragma once

#include "engine/prelude.h"
#include "engine/ui/button.h"

namespace Components {

// Shrinks while it is pressed, and reports the click once it has sprung back. Only its picture
// shrinks: the node's scale is free for others to animate.
class GenericButton : public Engine::Button {
 public:
  using InteractiveStateMap = std::vector<std::pair<Ref<GenericButton>, bool>>;

  static constexpr float PRESS_SCALE = 0.9f;
  static constexpr Seconds PRESS_DURATION = 0.15s;

  Event<> OnPressed;
  // The click. It is dropped if the button is switched off or hidden before it is due.
  Event<> OnReleased;
  Event<> OnDisabled, OnEnabled;
  Event<> OnDisabledPressed, OnDisabledReleased;
  // Shown by the image on the button's own node while it is not interactable.
  Sprite DisabledSprite;

  // These reach every active button below `parent`, or of the whole scene.
  static void EnableAll(Ref<Node> parent = {}) { ToggleInteractiveAll(true, parent); }
  static void DisableAll(Ref<Node> parent = {}) { ToggleInteractiveAll(false, parent); }
  static void ToggleInteractiveAll(bool interactable, Ref<Node> parent = {});
  // Drops the presses and clicks that are under way anywhere in the scene.
  static void InterruptAll();
  [[nodiscard]] static InteractiveStateMap GetInteractiveStateMap(
      const std::vector<Ref<GenericButton>>& buttons);
  static void RestoreInteractiveStateMap(const InteractiveStateMap& map);

  // The factor on its size as it is drawn now.
  [[nodiscard]] float PressScale() const { return _pressScale; }

  void Describe(Fields& fields) override;
  void OnPointerDown(Vec2 point) override;
  void OnPointerUp(bool inside) override;
  void OnPointerCancel() override;
  void Adjust(Engine::DrawState& state) const override;

 protected:
  void DoStateTransition(State state) override;
  void OnHide() override;
  void Animate() override;

 private:
  Task<> RaiseAfterSpring(Event<> GenericButton::* event);
  void Interrupt();
  void ShowSprite(bool disabled);

  Sprite _normalSprite;
  float _pressScale = 1;
  bool _isPressed = false;
  unsigned _interruptions = 0;
};

}  // namespace Components
