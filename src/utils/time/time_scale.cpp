/*
 * Keeps the current scale in a shared service, written by Update and read by GetTimeScale.
 */
#include "utils/time/time_scale.h"

#include <algorithm>

#include "engine/core/service.h"
#include "engine/core/time.h"

namespace Quillbay::Utils::TimeScale {
namespace {

constexpr float s_maxTileScale = 4;

struct Current {
  float Scale = 1;
};

}  // namespace

void Update() {
  // A frame of 1/30 s gives 2; one of half a second would give 30 and is cut to 4.
  Engine::Service<Current>().Scale =
      std::min(Engine::Time::Delta().count() * TargetFrameRate, s_maxTileScale);
}

float GetTimeScale() { return Engine::Service<Current>().Scale; }

}  // namespace Quillbay::Utils::TimeScale
