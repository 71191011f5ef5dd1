#pragma once

#include <charconv>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

namespace Vexmoor {

// Throws std::invalid_argument, naming `what`, unless the whole text is a number in that range.
template <class T>
[[nodiscard]] T ParseNumber(std::string_view text, std::string_view what, T min, T max) {
  T number{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  if (error == std::errc() && end == last && number >= min && number <= max) return number;
  throw std::invalid_argument(
      fmt::format("{} must be a number from {} to {}, not '{}'", what, min, max, text));
}

}  // namespace Vexmoor
