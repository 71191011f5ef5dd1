#pragma once

#include <cstddef>
#include <functional>

namespace Bake {

// Calls `work` for every index below `count`. If calls throw, the lowest index's exception is
// rethrown, so the same content always reports the same fault.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace Bake
