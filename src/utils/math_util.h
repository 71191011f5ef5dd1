#pragma once

namespace Quillbay::Utils::MathUtil {

// How many sixtieths of a second a body takes to cover `distance` from rest, in frames of
// `timeScale` sixtieths each; -1 when it never arrives.
[[nodiscard]] float CalculateStepsToReachTarget(float distance, float acceleration, float friction,
                                                float timeScale);

}  // namespace Quillbay::Utils::MathUtil
