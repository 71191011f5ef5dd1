#pragma once

#include <functional>
#include <vector>

#include "balance/run.h"

namespace Balance {

// Gives play(0) to play(count - 1). A process holds one game at a time, so each of the `jobs`
// workers is a process. Throws if any of them fails.
[[nodiscard]] std::vector<RunResult> PlayInWorkers(int count, int jobs,
                                                   const std::function<RunResult(int)>& play);

}  // namespace Balance
