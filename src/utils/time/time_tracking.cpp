/*
 * Reads the engine's real clock in whole milliseconds and keeps the first interaction's time in a
 * shared service.
 */
#include "utils/time/time_tracking.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace Quillbay::Utils::TimeTracking {
namespace {

struct FirstInteraction {
  std::optional<std::chrono::milliseconds> Time;
};

}  // namespace

std::chrono::milliseconds GetTimeSinceStartup() {
  // Rounds down: 1.9996 s gives 1999 ms.
  return std::chrono::floor<std::chrono::milliseconds>(Engine::Time::RealSinceStartup());
}

std::chrono::milliseconds LogFirstInteractionTime() {
  auto& time = Engine::Service<FirstInteraction>().Time;
  // The optional tells a time not yet recorded from a recorded zero.
  if (!time) {
    time = GetTimeSinceStartup();
    Engine::Log::Info("TimeTracking: First Interaction Time = {} ms", time->count());
  }
  return *time;
}

}  // namespace Quillbay::Utils::TimeTracking
