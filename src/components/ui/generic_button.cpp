/*
 * Turns pointer input into delayed events and a drawn press effect. Down and up change _isPressed,
 * which Animate follows by moving _pressScale and Adjust applies when drawing. OnPressed and
 * OnReleased wait in RaiseAfterSpring, and Interrupt makes waiting ones lapse by raising
 * _interruptions.
 */
#include "components/ui/generic_button.h"

#include <algorithm>

#include "data/play_sound.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace Components {

void GenericButton::Describe(Fields& fields) {
  Button::Describe(fields);
  VX_FIELDS(fields, DisabledSprite);
}

void GenericButton::OnPointerDown(Vec2 point) {
  if (!IsInteractable()) {
    OnDisabledPressed.Raise();
    return;
  }
  Button::OnPointerDown(point);
  PlaySound(Data::AudioClipIDs::FX_CLICK);
  // A repeated down without a release raises no second OnPressed.
  if (!std::exchange(_isPressed, true)) RaiseAfterSpring(&GenericButton::OnPressed);
}

void GenericButton::OnPointerUp(bool inside) {
  // Read first, so a change made during the calls below does not alter how this release is
  // reported.
  const bool interactable = IsInteractable();
  if (std::exchange(_isPressed, false)) RaiseAfterSpring(&GenericButton::OnReleased);
  Button::OnPointerUp(inside);
  if (!interactable) OnDisabledReleased.Raise();
}

void GenericButton::OnPointerCancel() {
  // With the press cleared, a later OnPointerUp raises no OnReleased.
  _isPressed = false;
  Button::OnPointerCancel();
}

Task<> GenericButton::RaiseAfterSpring(Event<> GenericButton::* event) {
  // The count also catches a button that was disabled and enabled again during the wait, which
  // IsInteractable alone would miss.
  const unsigned interruptions = _interruptions;
  co_await Delay(PRESS_DURATION);
  // Otherwise the second click of a double click could pay or spin again.
  if (interruptions == _interruptions && IsInteractable()) (this->*event).Raise();
}

void GenericButton::Interrupt() {
  _isPressed = false;
  ++_interruptions;
}

void GenericButton::OnHide() {
  Interrupt();
  // Otherwise a button hidden while pressed would reappear shrunk.
  _pressScale = 1;
  Button::OnHide();
}

void GenericButton::DoStateTransition(State state) {
  if (state == State::Disabled) {
    Interrupt();
    ShowSprite(true);
    OnDisabled.Raise();
  } else if (state == State::Normal) {
    ShowSprite(false);
    OnEnabled.Raise();
  }
}

void GenericButton::ShowSprite(bool disabled) {
  const auto image = GetNode().Get<Engine::Image>();
  if (!image || !DisabledSprite) return;
  // Remembers the normal sprite only while it is showing; a second disabling in a row would
  // otherwise store the disabled one.
  if (image->Sprite != DisabledSprite) _normalSprite = image->Sprite;
  image->Sprite = disabled ? DisabledSprite : _normalSprite;
}

void GenericButton::Animate() {
  // The whole travel of 0.1 takes PRESS_DURATION: a frame of 0.03 s moves the scale by 0.02.
  const float step = (1 - PRESS_SCALE) * (Time::Delta() / PRESS_DURATION);
  _pressScale = std::clamp(_pressScale + (_isPressed ? -step : step), PRESS_SCALE, 1.f);
}

void GenericButton::Adjust(Engine::DrawState& state) const {
  if (_pressScale == 1) return;
  // Keeps the centre fixed: at scale 0.9 a centre of 50 becomes 45, and the shift of 5 restores
  // it.
  const Vec2 towardsCenter = state.Area.Center() * (1 - _pressScale);
  state.ToScreen = state.ToScreen * Engine::Transform::From(towardsCenter, 0, Vec2{_pressScale});
}

void GenericButton::ToggleInteractiveAll(bool interactable, Ref<Node> parent) {
  const Node& root = parent ? *parent : Engine::Scenes::SceneRoot();
  // Includes plain Buttons, whereas InterruptAll reaches GenericButtons.
  for (const auto& button : root.FindAllBelow<Button>(Engine::Search::ActiveOnly))
    button->SetInteractable(interactable);
}

void GenericButton::InterruptAll() {
  Engine::Scenes::SceneRoot().ForEachBelow<GenericButton>(
      Engine::Search::ActiveOnly, [](GenericButton& button) { button.Interrupt(); });
}

GenericButton::InteractiveStateMap GenericButton::GetInteractiveStateMap(
    const std::vector<Ref<GenericButton>>& buttons) {
  InteractiveStateMap map;
  for (const auto& button : buttons) map.emplace_back(button, button->IsInteractable());
  return map;
}

void GenericButton::RestoreInteractiveStateMap(const InteractiveStateMap& map) {
  for (const auto& [button, interactable] : map) {
    // A button may have gone since the map was taken.
    if (button) button->SetInteractable(interactable);
  }
}

}  // namespace Components
