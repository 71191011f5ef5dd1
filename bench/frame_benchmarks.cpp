/*
 * Measures the frames of a FullBoard in this process by time, draw calls and allocations. The
 * timed benchmarks alternate the game with a BareLoop in a child process and report both medians,
 * so their limits are multiples of the bare figure. The two counts are held to plain numbers
 * instead. Each benchmark reports once, after its loop.
 */
#include <algorithm>

#include "bench/allocations.h"
#include "bench/bare_loop.h"
#include "bench/full_board.h"
#include "bench/table.h"
#include "engine/graphics/screen.h"

namespace Bench {
namespace {

constexpr int s_framesPerTurn = 20;

void DrawBareFrames(BareLoop& loop, std::vector<double>& samples) {
  for (int i = 0; i < s_framesPerTurn; ++i) samples.push_back(loop.DrawFrame());
}

// The two take turns, so that whatever else the machine does falls on both.
void CompareFrames(benchmark::State& state, bool draw, Row row) {
  FullBoard board(draw);
  BareLoop loop;
  std::vector<double> game, bare;
  for (auto _ : state) {
    for (int i = 0; i < s_framesPerTurn; ++i) {
      Engine::Screen::Instance().RenderScale = 1;
      game.push_back(Milliseconds([&] { board.Driver().Step(); }));
    }
    DrawBareFrames(loop, bare);
  }
  row.Game = Median(game);
  row.Bare = Median(bare);
  Report(state, row);
}

void DrawnFrame(benchmark::State& state) {
  CompareFrames(state, true, {.Title = "a drawn frame, median (ms)", .Limit = 1.25});
}
BENCHMARK(DrawnFrame)->Iterations(30);

void FrameWithoutDrawing(benchmark::State& state) {
  // The bare loop still draws, so with a bare median of 2 ms the limit is 0.1 ms.
  CompareFrames(state, false, {.Title = "a frame without drawing, median (ms)", .Limit = 0.05});
}
BENCHMARK(FrameWithoutDrawing)->Iterations(15);

// Each launch plays the same, so the median of their worst frames leaves out only bad luck.
void WorstFrame(benchmark::State& state) {
  BareLoop loop;
  std::vector<double> game, bare;
  for (auto _ : state) {
    // A fresh game for each sample, gone before the bare frames are drawn. Play resets its longest
    // frame, so the launch is not counted.
    game.push_back(FullBoard(false).Play());
    DrawBareFrames(loop, bare);
  }
  Report(state, {"the worst frame of play, without drawing (ms)", Median(game), Median(bare), 1});
}
BENCHMARK(WorstFrame)->Iterations(9);

void DrawCalls(benchmark::State& state) {
  FullBoard board(false);
  int most = 0;
  // The board was made without drawing, so the hook draws. It is set after the constructor has run
  // and so sees only the frames of Play.
  board.AfterFrame = [&] {
    const Engine::Window& window = board.Driver().Draw();
    window.ReadPixel(0, 0);
    most = std::max(most, window.DrawCalls());
  };
  for (auto _ : state) board.Play();
  Report(state, {"draw calls in a frame of play, most", static_cast<double>(most), {}, 20});
}
BENCHMARK(DrawCalls)->Iterations(1);

void IdleAllocations(benchmark::State& state) {
  FullBoard board(true);
  std::uint64_t most = 0;
  for (auto _ : state) {
    const std::uint64_t before = AllocationCount();
    board.Driver().Step();
    most = std::max(most, AllocationCount() - before);
  }
  // A single allocation in one of the 600 frames is enough to miss the limit of zero.
  Report(state, {"heap allocations in an idle frame, most", static_cast<double>(most), {}, 0});
}
BENCHMARK(IdleAllocations)->Iterations(600);

}  // namespace
}  // namespace Bench
