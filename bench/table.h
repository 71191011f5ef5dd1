#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace Bench {

// What one benchmark has found.
struct Row {
  std::string Title;
  double Game = 0;
  // With it, the limit is a multiple of it.
  std::optional<double> Bare;
  double Limit = 0;
};

void Report(benchmark::State& state, const Row& row);

// Prints the rows beside their limits.
class TableReporter final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;

  [[nodiscard]] bool AllWithinLimits() const { return _allWithinLimits; }

 private:
  bool _allWithinLimits = true;
};

[[nodiscard]] double Median(std::vector<double> samples);

double Milliseconds(const auto& work) {
  using namespace std::chrono;
  const auto start = steady_clock::now();
  work();
  return duration<double, std::milli>(steady_clock::now() - start).count();
}

}  // namespace Bench
