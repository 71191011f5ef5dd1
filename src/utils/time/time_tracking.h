#pragma once

#include <chrono>

// Real time since the app started.
namespace Quillbay::Utils::TimeTracking {

[[nodiscard]] std::chrono::milliseconds GetTimeSinceStartup();
// Only the first call records and logs; every call gives what that one recorded.
std::chrono::milliseconds LogFirstInteractionTime();

}  // namespace Quillbay::Utils::TimeTracking
