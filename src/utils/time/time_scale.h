#pragma once

// The frame's length in sixtieths of a second, for motion that is tuned per frame.
namespace Quillbay::Utils::TimeScale {

inline constexpr int TargetFrameRate = 60;

void Update();
// 1 until the first Update, and never above 4.
[[nodiscard]] float GetTimeScale();

}  // namespace Quillbay::Utils::TimeScale
