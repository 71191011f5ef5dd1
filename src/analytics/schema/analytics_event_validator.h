#pragma once

#include <string>
#include <vector>

#include "engine/core/value.h"

namespace Services::Analytics {

class AnalyticsEvent;
struct AnalyticsSchema;

namespace AnalyticsEventValidator {

// Whether a prepared event keeps to the plan. If not, the first broken rule is logged.
[[nodiscard]] bool Validate(const AnalyticsEvent& event, const AnalyticsSchema& schema);

// The names are "string", "boolean", "int32" and "single" in any case, "number", "array" and
// "null".
[[nodiscard]] bool IsValidType(const std::vector<std::string>& ruleSupportedTypes,
                               const Engine::Value& value);
// Ignores case.
[[nodiscard]] bool IsValidEnum(const std::vector<std::string>& ruleSupportedEnums,
                               const Engine::Value& value);
[[nodiscard]] inline bool IsNumericType(const Engine::Value& value) { return value.IsNumber(); }
[[nodiscard]] inline bool IsArrayType(const Engine::Value& value) { return value.IsList(); }

}  // namespace AnalyticsEventValidator
}  // namespace Services::Analytics
