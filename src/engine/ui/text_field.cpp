/*
 * Takes typed text while focused, splits it into UTF-8 characters and applies them one by one,
 * then refreshes the label and the placeholder.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace Engine {
namespace {

bool ContinuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

void TextField::Describe(Fields& fields) {
  fields("Label", _label);
  fields("Placeholder", _placeholder);
  fields("MaxLength", _maxLength);
}

void TextField::OnPointerDown(Vec2) { _focused = _pressedThisFrame = true; }

void TextField::Update() {
  const Input& input = Input::Instance();
  // A press on the field itself can show up as WentDown too, so the flag set by OnPointerDown
  // keeps that press from dropping the focus.
  if (!std::exchange(_pressedThisFrame, false) && input.WentDown()) _focused = false;
  // Return clears the focus inside Type, which ends the loop and drops the rest of the typed text.
  for (std::string_view rest = input.TypedText(); _focused && !rest.empty();) {
    std::size_t length = 1;
    while (length < rest.size() && ContinuesCharacter(rest[length])) ++length;
    Type(rest.substr(0, length));
    rest.remove_prefix(length);
  }
  if (_placeholder) _placeholder->SetActive(Text.empty() && !_focused);
  if (!_label) return;
  _label->Text = Text;
  if (_focused) _label->Text += '|';
}

void TextField::Type(std::string_view character) {
  if (character == "\n") {
    _focused = false;
  } else if (character == "\b") {
    while (!Text.empty() && ContinuesCharacter(Text.back())) Text.pop_back();
    if (!Text.empty()) Text.pop_back();
  } else if (Text.size() + character.size() <= _maxLength) {
    // The limit counts bytes: with 15 of 16 used, a two-byte character is refused.
    Text += character;
  }
}

}  // namespace Engine
