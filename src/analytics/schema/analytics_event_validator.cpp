/*
 * Checks a prepared event against the tracking plan. Validate asks FindFault for a message, which
 * covers an unplanned name first, then missing required properties, then the rule of each planned
 * property. No message means that the event passes.
 */
#include "analytics/schema/analytics_event_validator.h"

#include <algorithm>

#include "analytics/analytics_event.h"
#include "analytics/schema/analytics_json_extensions.h"
#include "analytics/schema/analytics_schema.h"
#include "engine/core/log.h"

namespace Services::Analytics::AnalyticsEventValidator {
namespace {

using Engine::Value;
using Names = std::vector<std::string>;

bool Holds(const Names& names, std::string_view wanted) {
  return std::ranges::any_of(names, [wanted](const std::string& name) {
    return AnalyticsJSONExtensions::EqualsIgnoringCase(name, wanted);
  });
}

OptionalText FindFault(const AnalyticsRulePropertyDefintion& rule, const Value& value) {
  // Comes before the enum check, so a rule without types fails even if its enum list would match.
  if (rule.Type.empty()) return fmt::format("Something went wrong when validating '{}'", rule.Id);
  // Null bypasses the enum list: it passes if the rule's types include "null".
  if (!rule.Enum.empty() && !value.IsNull()) {
    if (IsValidEnum(rule.Enum, value)) return std::nullopt;
    return fmt::format("Property '{}' has an incorrect enum value.", rule.Id);
  }
  if (IsValidType(rule.Type, value)) return std::nullopt;
  // The type check has already failed; this only picks the message.
  if (value.IsNull()) {
    return fmt::format("Property '{}' is null but its not allowed type this property", rule.Id);
  }
  return fmt::format("Property '{}' has an incorrect type.", rule.Id);
}

OptionalText FindFault(const AnalyticsEvent& event, const AnalyticsSchema& schema) {
  const AnalyticsSchemaEvent* planned = schema.FindEvent(event.EventName);
  if (!planned) return fmt::format("No schema id defined for event name '{}'.", event.EventName);
  for (const std::string& name : planned->Payload().Required) {
    if (!event.EventProperties.Find(name))
      return fmt::format("Required property '{}' is missing.", name);
  }
  for (const auto& rule : planned->Payload().Properties) {
    if (auto fault = FindFault(rule, event.EventProperties[rule.Id])) return fault;
  }
  return std::nullopt;
}

}  // namespace

bool IsValidType(const Names& ruleSupportedTypes, const Value& value) {
  // Matches exactly, unlike Holds: "Number" in a rule would not count as "number".
  const auto lists = [&](std::string_view name) {
    return std::ranges::count(ruleSupportedTypes, name) > 0;
  };
  if (value.IsNull()) return lists("null");
  if (value.IsText()) return Holds(ruleSupportedTypes, "string");
  if (value.IsBool()) return Holds(ruleSupportedTypes, "boolean");
  // "number" admits both kinds. Otherwise 3 needs "int32" and 2.5 needs "single"; 3 does not pass
  // under "single" alone.
  if (IsNumericType(value))
    return lists("number") || Holds(ruleSupportedTypes, value.IsInteger() ? "int32" : "single");
  // The elements of the list are not checked.
  return IsArrayType(value) && lists("array");
}

bool IsValidEnum(const Names& ruleSupportedEnums, const Value& value) {
  // The value is compared as text, whatever its own type.
  return Holds(ruleSupportedEnums, AnalyticsJSONExtensions::ToText(value));
}

bool Validate(const AnalyticsEvent& event, const AnalyticsSchema& schema) {
  const OptionalText fault = FindFault(event, schema);
  if (fault) Engine::Log::Warning("{}", *fault);
  return !fault;
}

}  // namespace Services::Analytics::AnalyticsEventValidator
