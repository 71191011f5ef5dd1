#include "utils/math_util.h"

namespace Quillbay::Utils::MathUtil {

// Far beyond any flight. On a vanishingly short frame the steps would be lost in rounding.
constexpr int s_maxFrames = 1'000'000;

float CalculateStepsToReachTarget(float distance, float acceleration, float friction,
                                  float timeScale) {
  if (acceleration <= 0 || timeScale <= 0) return -1;
  float speed = 0;
  float elapsed = 0;
  for (int frame = 0; distance > 0; ++frame) {
    if (frame == s_maxFrames) return -1;
    speed = acceleration * timeScale + speed - speed * friction * timeScale;
    distance -= speed * timeScale;
    elapsed += timeScale;
  }
  return elapsed;
}

}  // namespace Quillbay::Utils::MathUtil
