#include "utils/json_encoder.h"

#include <cmath>

#include <fmt/core.h>

namespace Quillbay::Utils::JSON::JSONEncoder {
namespace {

using Engine::Value;

void Append(std::string& text, const Value& value);

void AppendList(std::string& text, const Value::List& items) {
  text += '[';
  for (const Value& item : items) {
    if (&item != &items.front()) text += ',';
    Append(text, item);
  }
  text += ']';
}

void AppendMap(std::string& text, const Value::Map& entries) {
  text += '{';
  for (const auto& entry : entries) {
    if (&entry != &entries.front()) text += ',';
    text += Engine::ToJson(entry.first);
    text += ':';
    Append(text, entry.second);
  }
  text += '}';
}

void Append(std::string& text, const Value& value) {
  if (value.IsList()) {
    AppendList(text, value.AsList());
  } else if (value.IsMap()) {
    AppendMap(text, value.AsMap());
  } else if (value.IsFloat() && std::isfinite(value.AsNumber())) {
    text += fmt::format("{:.2f}", value.AsNumber());
  } else {
    text += Engine::ToJson(value);
  }
}

}  // namespace

std::string GetJSONValueString(const Value& value) {
  std::string text;
  Append(text, value);
  return text;
}

std::string DictionaryToJSON(const Value& dict) {
  return dict.IsNull() ? "{}" : GetJSONValueString(dict);
}

}  // namespace Quillbay::Utils::JSON::JSONEncoder
