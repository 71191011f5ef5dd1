#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer_target.h"

namespace Engine {

// Swallows presses on its rectangle even while it is not interactable.
class Button : public PointerTarget {
 public:
  enum class State { Normal, Pressed, Disabled };

  // On a release over the button that was pressed.
  Event<> OnClick;

  [[nodiscard]] bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);

  void Describe(Fields& fields) override;
  void OnPointerDown(Vec2 point) override;
  void OnPointerUp(bool inside) override;
  void OnPointerCancel() override;

 protected:
  // At the start, and on each change from then on.
  virtual void DoStateTransition(State) {}
  void Start() override;
  void OnHide() override;

 private:
  [[nodiscard]] State CurrentState() const;
  void SetFlags(bool interactable, bool held);

  bool _interactable = true;
  bool _held = false;
  bool _showsState = false;
};

}  // namespace Engine
