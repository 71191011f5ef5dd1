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
  if (!std::exchange(_pressedThisFrame, false) && input.WentDown()) _focused = false;
  for (const char character : input.TypedText()) {
    if (_focused) Type(character);
  }
  if (_placeholder) _placeholder->SetActive(Text.empty() && !_focused);
  if (!_label) return;
  _label->Text = Text;
  if (_focused) _label->Text += '|';
}

void TextField::Type(char character) {
  const auto dropLast = [this] {
    while (!Text.empty() && ContinuesCharacter(Text.back())) Text.pop_back();
    if (!Text.empty()) Text.pop_back();
  };
  if (character == '\n') {
    _focused = false;
  } else if (character == '\b') {
    dropLast();
  } else if (!ContinuesCharacter(character) || (!Text.empty() && (Text.back() & 0x80))) {
    Text += character;
    if (Text.size() > _maxLength) dropLast();
  }
}

}  // namespace Engine
