#pragma once

#include <span>
#include <string>
#include <vector>

#include "balance/run.h"

namespace Balance {

struct ThemeRuns {
  std::string ThemeId;
  // Never empty.
  std::vector<RunResult> Runs;
};

// Markdown tables with a column for each theme. Boards count from 1.
void PrintReport(std::span<const ThemeRuns> themes);

}  // namespace Balance
