/*
 * Measures whole processes from outside: the time to launch, the peak memory and the processor use
 * while hidden. Each benchmark starts the game as a child and waits for a sign that it is ready.
 * The figures then come from a clock around that wait, or from what Linux records under the
 * child's id. Launch and memory are set against a BareLoop.
 */
#include <ctime>
#include <fstream>
#include <thread>

#include "bench/bare_loop.h"
#include "bench/full_board.h"
#include "bench/table.h"
#include "support/desktop_game.h"

namespace Bench {
namespace {

using namespace std::chrono_literals;
using Testing::ChildProcess;
using Testing::ProgramPath;

// VmHWM is the most resident memory the process has held so far, in units of 1024 bytes: 204800
// gives 200. The process must still be running, for the entry goes when it exits.
double PeakMebibytes(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string word; status >> word;) {
    if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
  }
  throw std::runtime_error("Cannot read a process's peak memory");
}

// The clock adds up the time of all the process's threads since it began, so use over a span is
// the difference of two readings. 2 s and 500000000 ns give 2500.
double ProcessorMilliseconds(pid_t process) {
  clockid_t clock{};
  timespec time{};
  if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0)
    throw std::runtime_error("Cannot read a process's processor time");
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The driver draws off screen as the bare loop does, and answers once its first frame is drawn.
void Launch(benchmark::State& state) {
  const Testing::TempFolder folder;
  std::vector<double> game, bare;
  for (auto _ : state) {
    // Optional, so that the child starts inside the timed part but ends outside it, before the
    // bare loop's turn.
    std::optional<ChildProcess> driver;
    game.push_back(Milliseconds([&] {
      driver.emplace(std::vector<std::string>{ProgramPath("vexmoor-drive"), "--draw", "--data-dir",
                                              folder.Path()});
      driver->WriteLine("step 0");
      driver->ReadLine();
    }));
    driver.reset();
    std::optional<BareLoop> loop;
    bare.push_back(Milliseconds([&] { loop.emplace(); }));
  }
  Report(state, {"launch to first frame, median (ms)", Median(game), Median(bare), 1.5});
}
BENCHMARK(Launch)->Iterations(11);

void PeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    ChildProcess game({ProgramPath("vexmoor-bench"), std::string(s_playFlag)},
                      {.Environment = {"SDL_AUDIODRIVER=dummy"}});
    // Returns once the child has played; it then stays alive, waiting for input, while its peak is
    // read.
    game.ReadLine();
    BareLoop loop;
    for (int frame = 0; frame < 100; ++frame) loop.DrawFrame();
    Report(state, {"peak memory, with the menu and sound (MiB)", PeakMebibytes(game.Id()),
                   PeakMebibytes(loop.Id()), 1.6});
  }
}
BENCHMARK(PeakMemory)->Iterations(1);

// In the real window, since waiting for events is the display's business. Which board is paused
// makes no difference.
void Paused(benchmark::State& state) {
  Testing::DesktopGame game;
  if (!game.Process().WaitForOutput("Generated new Board"))
    throw std::runtime_error("The game did not reach a board: " + game.Process().Output());
  game.Hide();
  // Lets the work of hiding pass before the first reading.
  std::this_thread::sleep_for(1s);
  for (auto _ : state) {
    const double before = ProcessorMilliseconds(game.Process().Id());
    // A sleep may overrun, so the time that really passed is the divisor: 20 ms used in 4000 ms is
    // 0.5, under the limit of 1.
    const double passed = Milliseconds([] { std::this_thread::sleep_for(4s); });
    const double used = ProcessorMilliseconds(game.Process().Id()) - before;
    Report(state, {"processor use while minimised (% of a core)", 100 * used / passed, {}, 1});
  }
}
BENCHMARK(Paused)->Iterations(1);

}  // namespace
}  // namespace Bench
