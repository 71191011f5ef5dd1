/*
 * Reads JSON values as plain C++ ones, testing the kind first so that a mismatch yields a default.
 */
#include "analytics/schema/analytics_json_extensions.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace Services::Analytics::AnalyticsJSONExtensions {

std::string ToText(const Engine::Value& value) {
  return value.IsNumber() || value.IsBool() ? Engine::ToJson(value) : value.TextOr("");
}

std::vector<std::string> ToStringArray(const Engine::Value& jsonArray) {
  std::vector<std::string> texts;
  if (!jsonArray.IsList()) return texts;
  for (const Engine::Value& item : jsonArray.AsList()) texts.push_back(ToText(item));
  return texts;
}

int ToInteger(const Engine::Value& value) {
  if (!value.IsNumber()) return 0;
  // Clamped before the cast, since converting a double beyond int's range is undefined: 3e9 gives
  // 2147483647, and 2.9 gives 2.
  return static_cast<int>(std::clamp<double>(value.AsNumber(), INT_MIN, INT_MAX));
}

bool ToBool(const Engine::Value& value) { return value.IsBool() && value.AsBool(); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Taken as unsigned char because std::tolower is undefined for most negative values.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace Services::Analytics::AnalyticsJSONExtensions
