#pragma once

#include <cstdint>

namespace Bench {

// How often this thread has called operator new. What the graphics driver takes with malloc is not
// ours to spare.
[[nodiscard]] std::uint64_t AllocationCount();

}  // namespace Bench
