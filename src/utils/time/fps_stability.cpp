/*
 * Counts quick frames in a coroutine that resumes once a frame, until the run is long enough or
 * the time is up.
 */
#include "utils/time/fps_stability.h"

#include "engine/graphics/screen.h"
#include "utils/time/time_scale.h"

namespace Quillbay::Utils::FPSStability {

namespace Time = Engine::Time;

constexpr float s_goodFrameRatio = 0.75f;

Engine::Task<bool> WaitUntilStable(Engine::Seconds maxWait, int goodFrameCount) {
  const int target = Engine::Screen::Instance().TargetFrameRate;
  const float goodRate =
      s_goodFrameRatio * static_cast<float>(target > 0 ? target : TimeScale::TargetFrameRate);
  // At a target of 60 the good rate is 45, so a good frame lasts at most about 22.2 ms.
  const Engine::Seconds longestGoodFrame{1 / goodRate};
  const auto start = Time::Now();

  int run = 0;
  while (run < goodFrameCount && Time::Now() - start < maxWait) {
    co_await Engine::NextFrame();
    run = Time::Delta() <= longestGoodFrame ? run + 1 : 0;
  }
  co_return run >= goodFrameCount;
}

}  // namespace Quillbay::Utils::FPSStability
