/*
 * Shares the indices out among threads through one atomic counter. Each index has its own error
 * slot, so no lock is needed, and a failure does not stop the rest.
 */
#include "bake/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace Bake {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::vector<std::exception_ptr> errors(count);
  std::atomic<std::size_t> next = 0;
  const auto drain = [&] {
    for (std::size_t index; (index = next++) < count;) {
      try {
        work(index);
      } catch (...) {
        errors[index] = std::current_exception();
      }
    }
  };

  // The caller works too, so 3 items on 8 cores start two workers. If the core count is unknown
  // and reads 0, the caller does everything.
  const auto threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
  std::vector<std::jthread> workers;
  while (workers.size() + 1 < threads) workers.emplace_back(drain);
  drain();
  // This joins the workers, so the errors are complete before they are read.
  workers.clear();

  for (const auto& error : errors) {
    if (error) std::rethrow_exception(error);
  }
}

}  // namespace Bake
