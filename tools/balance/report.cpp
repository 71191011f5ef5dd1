/*
 * Sums up the runs of each theme and prints the figures to stdout. A Cell turns all runs of one
 * theme into the text of one table cell; Quartiles, Share and Mean build such cells, and PrintRow
 * calls one for each theme. A heading has to come before its rows, since it also prints the rule
 * that Markdown needs to see a table.
 */
#include "balance/report.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace Balance {
namespace {

using Themes = std::span<const ThemeRuns>;
using Runs = std::vector<RunResult>;
using Cell = std::function<std::string(const Runs&)>;

constexpr int s_earliestUsualEnd = 6, s_latestUsualEnd = 12;
// Ends the count for a theme whose runs earn no stars.
constexpr int s_mostRunsToUnlock = 1000;

// A run ends on the board after the last one it cleared: 5 cleared boards mean board 6.
int LastBoard(const RunResult& run) { return run.BoardsCleared + 1; }

std::string Percent(std::ptrdiff_t part, std::ptrdiff_t whole) {
  if (whole == 0) return "-";
  return fmt::format("{:.1f}%", 100. * static_cast<double>(part) / static_cast<double>(whole));
}

std::string QuartilesOf(std::vector<int> values) {
  std::ranges::sort(values);
  // Picks values by position, without averaging: 200 values give those at 50, 100 and 150, counted
  // from 0. A single value is given three times.
  const auto at = [&](std::size_t quarter) { return values[values.size() * quarter / 4]; };
  return fmt::format("{} / {} / {}", at(1), at(2), at(3));
}

// The figure is copied into the cell, which outlives this call.
Cell Quartiles(std::function<int(const RunResult&)> figure) {
  return [figure](const Runs& runs) {
    std::vector<int> values(runs.size());
    std::ranges::transform(runs, values.begin(), figure);
    return QuartilesOf(std::move(values));
  };
}

Cell Share(std::function<bool(const RunResult&)> holds) {
  return [holds](const Runs& runs) {
    return Percent(std::ranges::count_if(runs, holds), std::ssize(runs));
  };
}

Cell Mean(int RunResult::* figure) {
  return [figure](const Runs& runs) {
    double sum = 0;
    for (const RunResult& run : runs) sum += run.*figure;
    return fmt::format("{:.1f}", sum / static_cast<double>(runs.size()));
  };
}

void PrintHeading(std::string_view title, Themes themes) {
  std::string rule = "|---|";
  fmt::print("\n| {} |", title);
  for (const ThemeRuns& theme : themes) {
    fmt::print(" {} |", theme.ThemeId);
    rule += "---|";
  }
  fmt::print("\n{}\n", rule);
}

void PrintRow(std::string_view title, Themes themes, const Cell& cell) {
  fmt::print("| {} |", title);
  for (const ThemeRuns& theme : themes) fmt::print(" {} |", cell(theme.Runs));
  fmt::print("\n");
}

void PrintBoards(Themes themes) {
  int lastBoard = 0;
  for (const ThemeRuns& theme : themes) {
    // The table goes on to the furthest board of any theme; a theme that no run took that far
    // shows 0.0% (-).
    lastBoard = std::max(lastBoard, LastBoard(std::ranges::max(theme.Runs, {}, LastBoard)));
  }
  PrintHeading("board: cleared by all runs (by those that reach it)", themes);
  for (int board = 1; board <= lastBoard; ++board) {
    PrintRow(std::to_string(board), themes, [board](const Runs& runs) {
      const auto reaching = [&runs](int number) {
        return std::ranges::count_if(runs,
                                     [=](const auto& run) { return LastBoard(run) >= number; });
      };
      // Clearing a board is the same as reaching the next. If 160 of 200 runs reach board 3 and
      // 120 reach board 4, row 3 shows 60.0% (75.0%).
      return fmt::format("{} ({})", Percent(reaching(board + 1), std::ssize(runs)),
                         Percent(reaching(board + 1), reaching(board)));
    });
  }
}

void PrintRuns(Themes themes) {
  PrintHeading("a run", themes);
  PrintRow("last board, quartiles", themes, Quartiles(LastBoard));
  PrintRow(fmt::format("ends on boards {} to {}", s_earliestUsualEnd, s_latestUsualEnd), themes,
           Share([](const RunResult& run) {
             return LastBoard(run) >= s_earliestUsualEnd && LastBoard(run) <= s_latestUsualEnd;
           }));
  PrintRow("score, quartiles", themes, Quartiles(&RunResult::Score));
  PrintRow("seconds, quartiles", themes, Quartiles(&RunResult::Seconds));
  // The number of gifts serves as a yes or no here: any but 0 holds.
  PrintRow("reaches the first gift", themes, Share(&RunResult::Gifts));
  PrintRow("gifts, mean", themes, Mean(&RunResult::Gifts));
  PrintRow("boosters won, mean", themes, Mean(&RunResult::Boosters));
  PrintRow("coins, mean", themes, Mean(&RunResult::Coins));
  PrintRow("stars, mean", themes, Mean(&RunResult::Stars));
}

// A new player always plays the newest theme, and has the measured runs from number `first` on.
int RunsToUnlock(Themes themes, std::size_t goal, std::size_t first) {
  int stars = 0, played = 0;
  for (std::size_t theme = 0; theme < goal; ++theme) {
    const Runs& runs = themes[theme].Runs;
    // Stars add up across themes and are not spent, so a later theme may need no further runs. The
    // cap counts the runs of all themes together.
    while (stars < themes[theme + 1].Runs.front().StarsToUnlock && played < s_mostRunsToUnlock) {
      // Wraps round the measured runs: with 200 of them and a start at 198, the order is 198, 199,
      // 0.
      stars += runs[(first + static_cast<std::size_t>(played++)) % runs.size()].Stars;
    }
  }
  return played;
}

void PrintUnlocks(Themes themes) {
  fmt::print("\n| unlocking | stars | runs from a fresh install, quartiles | at most |\n");
  fmt::print("|---|---|---|---|\n");
  for (std::size_t goal = 1; goal < themes.size(); ++goal) {
    std::vector<int> counts;
    // Each measured run of the first theme serves once as the start, so 200 runs give 200 counts.
    for (std::size_t first = 0; first < themes.front().Runs.size(); ++first) {
      counts.push_back(RunsToUnlock(themes, goal, first));
    }
    fmt::print("| {} | {} | {} | {} |\n", themes[goal].ThemeId,
               themes[goal].Runs.front().StarsToUnlock, QuartilesOf(counts),
               std::ranges::max(counts));
  }
}

}  // namespace

void PrintReport(Themes themes) {
  PrintBoards(themes);
  PrintRuns(themes);
  // A fresh install can begin only with a theme that costs no stars; otherwise this table is left
  // out.
  if (themes.size() > 1 && themes.front().Runs.front().StarsToUnlock == 0) PrintUnlocks(themes);
}

}  // namespace Balance
