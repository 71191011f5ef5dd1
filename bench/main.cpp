/*
 * Runs the benchmarks and fails the process when a limit is missed. Given only the play flag, it
 * acts as the child whose memory is measured.
 */
#include <cstdlib>

#include "bench/full_board.h"
#include "bench/table.h"

int main(int argc, char** argv) {
  if (argc == 2 && argv[1] == Bench::s_playFlag) {
    Bench::PlayAndWait();
    return EXIT_SUCCESS;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  Bench::TableReporter table;
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  return table.AllWithinLimits() ? EXIT_SUCCESS : EXIT_FAILURE;
}
