/*
 * Splits the runs over forked processes that write their results into shared memory, which the
 * parent copies out once enough of them have exited without failure.
 */
#include "balance/workers.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Balance {
namespace {

[[noreturn]] void Work(int first, int count, int stride, const std::function<RunResult(int)>& play,
                       RunResult* results) {
  // With 8 runs and 3 jobs, the worker that starts at 1 plays 1, 4 and 7, so no two workers write
  // the same slot.
  for (int run = first; run < count; run += stride) {
    try {
      results[run] = play(run);
    } catch (const std::exception& failure) {
      fmt::print(stderr, "[error] Run {}: {}\n", run + 1, failure.what());
      std::_Exit(EXIT_FAILURE);
    }
  }
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace

std::vector<RunResult> PlayInWorkers(int count, int jobs,
                                     const std::function<RunResult(int)>& play) {
  const std::size_t bytes = sizeof(RunResult) * static_cast<std::size_t>(count);
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
  const std::shared_ptr<RunResult> results(static_cast<RunResult*>(memory),
                                           [bytes](RunResult* start) { munmap(start, bytes); });

  for (int job = 0; job < jobs; ++job) {
    // A failed fork gives -1 and starts no worker, so the count of finished ones falls short
    // below.
    if (fork() == 0) Work(job, count, jobs, play, results.get());
  }
  int finished = 0;
  // A status of 0 is a normal exit with code 0, and wait gives -1 once no child is left.
  for (int status = 0; wait(&status) > 0;) finished += status == 0;
  if (finished < jobs) throw std::runtime_error("Not every run was played to its end");
  return {results.get(), results.get() + count};
}

}  // namespace Balance
