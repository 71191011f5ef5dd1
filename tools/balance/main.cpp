/*
 * Plays many runs of each theme and prints a report on them. The command line sets the themes,
 * runs, seed, pace and jobs. The themes are then played one after another, and the report comes
 * only when the results of all are in; an exception on the way is printed to stderr and ends the
 * program with a failing exit code.
 */
#include <cstdlib>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "balance/report.h"
#include "balance/workers.h"

int main(int argc, char** argv) {
  std::vector<std::string> themeIds{"Theme1", "Theme2", "Theme3"};
  int runs = 200, jobs = 1;
  std::uint32_t firstSeed = 1;
  Balance::Pace pace;

  CLI::App parser("Plays whole runs of Vexmoor without boosters and prints how they went");
  parser.option_defaults()->always_capture_default();
  parser.add_option("--themes", themeIds, "In the order in which they unlock");
  parser.add_option("--runs", runs, "Runs a theme")->check(CLI::Range(1, 100'000));
  parser.add_option("--seed", firstSeed, "Of the first run; the others count on from it");
  parser.add_option("--pace", pace.SecondsPerTap, "Seconds a tap")->check(CLI::Range(0.1, 4.));
  parser.add_option("--fps", pace.FramesPerSecond, "Frames a second")->check(CLI::Range(15, 240));
  parser.add_option("--jobs", jobs, "Runs played at a time")->check(CLI::Range(1, 256));
  // Returns from main on --help or a bad option.
  CLI11_PARSE(parser, argc, argv);

  try {
    std::vector<Balance::ThemeRuns> themes;
    for (const std::string& id : themeIds) {
      const auto play = [&](int run) {
        // The seed depends on the run number alone, so every theme is played with the same seeds.
        return Balance::PlayRun(id, firstSeed + static_cast<std::uint32_t>(run), pace);
      };
      themes.push_back({id, Balance::PlayInWorkers(runs, jobs, play)});
    }
    fmt::print("{} runs a theme, {} s a tap, {} frames a second\n", runs, pace.SecondsPerTap,
               pace.FramesPerSecond);
    Balance::PrintReport(themes);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "[error] {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
