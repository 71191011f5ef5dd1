#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Data {

// Balances stay between zero and the largest signed 32-bit number, which the counters can show.
[[nodiscard]] constexpr std::uint32_t SaturatingAdd(std::uint32_t balance, std::int64_t amount) {
  constexpr std::int64_t s_limit = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::uint32_t>(
      std::clamp<std::int64_t>(balance + std::min(amount, s_limit), 0, s_limit));
}

}  // namespace Data
