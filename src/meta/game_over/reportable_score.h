#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Meta {

// The leaderboards take signed scores, and read a negative one as the stored high score.
[[nodiscard]] inline int ReportableScore(std::uint32_t score) {
  return static_cast<int>(std::min<std::uint32_t>(score, std::numeric_limits<int>::max()));
}

}  // namespace Meta
