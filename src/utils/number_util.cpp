/*
 * Writes a number as text with a comma between groups of three digits, working on the finished
 * text so that any rounding is already done.
 */
#include "utils/number_util.h"

#include <algorithm>

#include <fmt/core.h>

namespace Quillbay::Utils::NumberFormatUtil {

std::string ToFormattedString(const Engine::Value& value, int decimals) {
  if (!NumberUtil::IsNumericType(value)) return "0";
  std::string text = value.IsInteger() && decimals == 0
                         ? std::to_string(value.AsInteger())
                         : fmt::format("{:.{}f}", value.AsNumber(), decimals);

  constexpr std::size_t s_groupSize = 3;
  const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
  std::size_t groupEnd = std::min(text.find('.'), text.size());
  // Moves left from the decimal point: 1234567 becomes 1234,567, then 1,234,567. The strict
  // comparison keeps a comma from leading 123 or -123.
  while (groupEnd > firstDigit + s_groupSize) {
    groupEnd -= s_groupSize;
    text.insert(groupEnd, 1, ',');
  }
  return text;
}

}  // namespace Quillbay::Utils::NumberFormatUtil
