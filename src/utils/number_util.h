#pragma once

#include <string>

#include "engine/core/value.h"

namespace Quillbay::Utils::NumberUtil {

[[nodiscard]] inline bool IsNumericType(const Engine::Value& value) { return value.IsNumber(); }
[[nodiscard]] inline bool IsIntegerType(const Engine::Value& value) { return value.IsInteger(); }
[[nodiscard]] inline bool IsFloatingPointType(const Engine::Value& value) {
  return value.IsFloat();
}

}  // namespace Quillbay::Utils::NumberUtil

namespace Quillbay::Utils::NumberFormatUtil {

// With group separators, in the en-US form whatever the player's language: 5000 gives "5,000".
// Anything but a number gives "0".
[[nodiscard]] std::string ToFormattedString(const Engine::Value& value, int decimals = 0);

}  // namespace Quillbay::Utils::NumberFormatUtil
