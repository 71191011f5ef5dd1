/*
 * Turns the text of a field into an integer when the button is released, and raises it together
 * with the row's resource type.
 */
#include "meta/cheats/cheat_input.h"

#include <locale>
#include <optional>
#include <sstream>
#include <string>

#include "components/ui/generic_button.h"
#include "engine/ui/text_field.h"

namespace Meta {
namespace {

// Allows a sign, and blanks around the number.
std::optional<int> ParseInteger(const std::string& text) {
  std::istringstream stream(text);
  // Keeps the global locale's digit grouping out of the parsing.
  stream.imbue(std::locale::classic());
  int number = 0;
  char extra = 0;
  // Reading one more character rejects trailing text: "12 " gives 12, but "12x" and "1.5" fail, as
  // does a number too large for int.
  if (!(stream >> number) || stream >> extra) return std::nullopt;
  return number;
}

}  // namespace

void CheatInput::Describe(Fields& fields) {
  VX_FIELDS(fields, _inputButton, _inputField, ResoureType);
}

void CheatInput::OnCreate() {
  // Submit uses the field unchecked and relies on this test.
  if (_inputButton && _inputField) _inputButton->OnReleased.Add(this, &CheatInput::Submit);
}

void CheatInput::Submit() {
  const auto value = ParseInteger(_inputField->Text);
  if (!value) {
    Log::Error("Failed to parse input field text to an integer.");
    return;
  }
  OnCheatInput.Raise(ResoureType, *value);
  // Reached only after a valid number, so rejected text stays for correction.
  _inputField->Text.clear();
}

}  // namespace Meta
