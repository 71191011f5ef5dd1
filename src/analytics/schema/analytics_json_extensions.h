#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

// Lenient reading of documents from outside: what is absent or of the wrong kind reads as empty.
namespace Services::Analytics::AnalyticsJSONExtensions {

// A number or a boolean gives its JSON text.
[[nodiscard]] std::string ToText(const Engine::Value& value);
[[nodiscard]] std::vector<std::string> ToStringArray(const Engine::Value& jsonArray);
// A number's integer part.
[[nodiscard]] int ToInteger(const Engine::Value& value);
[[nodiscard]] bool ToBool(const Engine::Value& value);

[[nodiscard]] bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace Services::Analytics::AnalyticsJSONExtensions
