/*
 * Turns pointer events into a three-way visual state and a click. Each change of the two flags
 * goes through SetFlags, which calls DoStateTransition only if the resulting state differs.
 * Nothing is shown before Start, which reports the initial state itself.
 */
#include "engine/ui/button.h"

#include "engine/core/fields.h"

namespace Engine {

void Button::Describe(Fields& fields) { fields("Interactable", _interactable); }

void Button::Start() {
  _showsState = true;
  DoStateTransition(CurrentState());
}

void Button::OnHide() { OnPointerCancel(); }

// Disabling also drops a held press, so enabling the button again mid-press does not bring back a
// click.
void Button::SetInteractable(bool interactable) { SetFlags(interactable, _held && interactable); }

void Button::OnPointerDown(Vec2) { SetFlags(_interactable, _interactable); }

void Button::OnPointerUp(bool inside) {
  // Read before SetFlags clears _held. The button is already back to normal when the listeners
  // run.
  const bool clicked = _held && inside;
  SetFlags(_interactable, false);
  if (clicked) OnClick.Raise();
}

void Button::OnPointerCancel() { SetFlags(_interactable, false); }

Button::State Button::CurrentState() const {
  if (!_interactable) return State::Disabled;
  return _held ? State::Pressed : State::Normal;
}

void Button::SetFlags(bool interactable, bool held) {
  const State before = CurrentState();
  _interactable = interactable;
  _held = held;
  if (_showsState && CurrentState() != before) DoStateTransition(CurrentState());
}

}  // namespace Engine
