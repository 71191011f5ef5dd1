/*
 * Carries a benchmark's figures to the printed table. Report stores the row as the run's label and
 * counters, and the library later hands these to TableReporter, which judges and prints them. The
 * counter names must therefore agree on both sides.
 */
#include "bench/table.h"

#include <algorithm>
#include <ostream>

#include <fmt/core.h>

namespace Bench {
namespace {

constexpr std::string_view s_line = "{:<48}{:>9}{:>11}{:>10}{:>9}  {}\n";

// Three significant digits: 1.2345 gives 1.23.
std::string Figure(double number) { return fmt::format("{:.3g}", number); }

}  // namespace

void Report(benchmark::State& state, const Row& row) {
  state.SetLabel(row.Title);
  state.counters["game"] = row.Game;
  state.counters["limit"] = row.Limit;
  if (row.Bare) state.counters["bare"] = *row.Bare;
}

bool TableReporter::ReportContext(const Context& context) {
  PrintBasicContext(&GetErrorStream(), context);
  GetOutputStream() << fmt::format(s_line, "on the 144-tile board", "game", "bare loop", "ratio",
                                   "at most", "");
  return true;
}

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // Skips the summaries that the library adds for repeated runs.
    if (run.run_type != Run::RT_Iteration) continue;
    const double game = run.counters.at("game"), limit = run.counters.at("limit");
    const bool isRatio = run.counters.contains("bare");
    // Dividing by 1 lets one test serve both kinds of limit: 2.5 ms against a bare 2 is 1.25,
    // while 12 draw calls stay 12.
    const double bare = isRatio ? run.counters.at("bare").value : 1;
    const bool isWithin = game / bare <= limit;
    _allWithinLimits &= isWithin;
    GetOutputStream() << fmt::format(s_line, run.report_label, Figure(game),
                                     isRatio ? Figure(bare) : "",
                                     isRatio ? Figure(game / bare) : "", Figure(limit),
                                     isWithin ? "ok" : "MISSED")
                      << std::flush;
  }
}

// Takes a copy because nth_element reorders it. The samples must not be empty; an even number
// gives the upper middle, so 1, 2, 3, 4 gives 3.
double Median(std::vector<double> samples) {
  const auto middle = samples.begin() + std::ssize(samples) / 2;
  std::ranges::nth_element(samples, middle);
  return *middle;
}

}  // namespace Bench
