#include "engine/animation/tween_runner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace Engine {
namespace {

// Keeps a sum of frames that is a rounding error short from costing one more frame.
constexpr Seconds s_tolerance{1e-5f};

// Any callback may cancel the tween, hence the repeated tests of Ended.
void Step(TweenState& tween, Seconds delta) {
  tween.Elapsed += delta;
  const Seconds time = tween.Elapsed - tween.Delay + s_tolerance;
  if (time < Seconds::zero()) return;
  if (!std::exchange(tween.Started, true) && tween.OnStart) tween.OnStart();
  if (tween.Ended) return;

  const auto passes = static_cast<float>(tween.Passes);
  const bool finished =
      tween.Duration <= Seconds::zero() || (tween.Passes >= 0 && time >= tween.Duration * passes);
  float t = tween.Alternates ? 0 : 1;
  if (!finished) {
    t = std::fmod(time / tween.Duration, tween.Alternates ? 2.f : 1.f);
    if (t > 1) t = 2 - t;
  }
  const float progress = finished ? t : tween.Shape.Sample(Evaluate(tween.Easing, t));
  if (tween.Apply) tween.Apply(progress);
  if (!tween.Ended && tween.OnUpdate) tween.OnUpdate(progress);
  if (finished && !std::exchange(tween.Ended, true) && tween.OnComplete) tween.OnComplete();
}

}  // namespace

void TweenRunner::CancelAll(Handle target) {
  for (const auto& tween : _tweens) {
    if (tween->Target == target) tween->Ended = true;
  }
}

void TweenRunner::Advance(Seconds delta) {
  for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
    TweenState& tween = *_tweens[i];
    if (!tween.Target.IsAlive()) tween.Ended = true;
    try {
      if (!tween.Ended) Step(tween, delta);
    } catch (const std::exception& exception) {
      Log::Exception(exception);
      tween.Ended = true;
    }
  }
  std::erase_if(_tweens, [](const auto& tween) {
    // A callback may hold its own tween, which would keep both alive for good.
    if (tween->Ended) *tween = {.Ended = true};
    return tween->Ended;
  });
}

}  // namespace Engine
