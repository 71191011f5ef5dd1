#pragma once

#include <string>

#include "engine/core/value.h"

// The JSON that goes to the backend and the collector: no spaces, entries in the order in which
// they were added, and fractions with exactly two decimals. Records and enumerations go through
// Engine::ToValue first.
namespace Quillbay::Utils::JSON::JSONEncoder {

[[nodiscard]] std::string GetJSONValueString(const Engine::Value& value);
// A null value, to which nothing has been added yet, gives an empty object.
[[nodiscard]] std::string DictionaryToJSON(const Engine::Value& dict);

}  // namespace Quillbay::Utils::JSON::JSONEncoder
