/*
 * Puts parameter values into texts and whole trees. What is put in is not searched again, so a
 * ${name} inside a parameter's value stays as it is.
 */
#include "bake/parameters.h"

#include <algorithm>

namespace Bake {
namespace {

const Value& Parameter(const Value& parameters, std::string_view name, const Place& at) {
  if (const Value* parameter = parameters.Find(name)) return *parameter;
  throw ContentError(at, "unknown parameter '{}'", name);
}

}  // namespace

std::string FillText(std::string_view text, const Value& parameters, Place at) {
  std::string filled;
  for (std::size_t open; (open = text.find("${")) != text.npos;) {
    const std::string_view before = text.substr(0, open);
    at.Line += static_cast<int>(std::ranges::count(before, '\n'));
    const std::size_t close = text.find('}', open);
    if (close == text.npos) throw ContentError(at, "'${{' is never closed");
    // In "Hi ${name}!", `open` is 3 and `close` is 9, so the name is the 4 characters from 5 on. A
    // null parameter adds nothing.
    const Value& parameter = Parameter(parameters, text.substr(open + 2, close - open - 2), at);
    filled += before;
    if (!parameter.IsNull()) filled += parameter.Text();
    text.remove_prefix(close + 1);
  }
  return filled += text;
}

void Fill(Value& value, const Value& parameters) {
  value.Key = FillText(value.Key, parameters, value.At);
  // Children come first, so items taken over from a parameter below are not filled themselves.
  for (Value& item : value.Items) Fill(item, parameters);
  if (!value.Is<std::string>()) return;

  const std::string text = value.Text();
  // The first closing brace must be the last character: "${a}${b}" fails this test and is joined
  // as text.
  if (text.starts_with("${") && text.find('}') == text.size() - 1) {
    const Value& parameter = Parameter(parameters, text.substr(2, text.size() - 3), value.At);
    value.Data = parameter.Data;
    value.Items = parameter.Items;
    value.FromParameter = true;
  } else {
    value.Data = FillText(text, parameters, value.At);
  }
}

}  // namespace Bake
