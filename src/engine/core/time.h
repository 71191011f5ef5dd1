#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

using Seconds = std::chrono::duration<float>;
// For clock readings, which grow too large for a float.
using LongSeconds = std::chrono::duration<double>;

namespace Time {

// The length of this frame in game time; a long stall counts as a third of a second.
[[nodiscard]] Seconds Delta();
// Game time at this frame. It stands still while the game is paused.
[[nodiscard]] LongSeconds Now();
[[nodiscard]] LongSeconds RealSinceStartup();
[[nodiscard]] std::chrono::sys_time<std::chrono::milliseconds> Date();
[[nodiscard]] std::int64_t UnixSeconds();
[[nodiscard]] std::uint64_t FrameCount();

}  // namespace Time
}  // namespace Engine
