#pragma once

#include "engine/core/enum_names.h"

namespace Engine {

// clang-format off
enum class Ease {
  Linear, Step,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
VX_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
        OutCubic, InOutCubic, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic,
        OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)
// clang-format on

// Exactly 0 up to t = 0 and exactly 1 from t = 1.
[[nodiscard]] float Evaluate(Ease ease, float t);

}  // namespace Engine
