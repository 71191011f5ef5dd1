#include "engine/core/time.h"

#include "engine/host/clock.h"
#include "engine/runtime_state.h"

namespace Engine::Time {

Seconds Delta() { return Current().Delta; }
LongSeconds Now() { return Current().GameTime; }
LongSeconds RealSinceStartup() { return Current().Options.Clock->Elapsed() - Current().StartedAt; }
Clock::DateTime Date() { return Current().Options.Clock->Date(); }
std::uint64_t FrameCount() { return Current().FrameCount; }

std::int64_t UnixSeconds() {
  return std::chrono::floor<std::chrono::seconds>(Date()).time_since_epoch().count();
}

}  // namespace Engine::Time
