/*
 * Switches a frame-rate counter on and off and, while LogFPSConfig is set, logs its figures once
 * per _logIntervalS. The node must carry the FrameRateCounter, which OnCreate fetches and the
 * later calls rely on.
 */
#include "components/performance/afps_logger.h"

#include "engine/app.h"
#include "engine/graphics/frame_rate_counter.h"
#include "engine/graphics/screen.h"

namespace Components {
namespace {

std::string RateText(float framesPerSecond) {
  // A rate of 50 gives "50  [20.0 MS]"; a rate of zero shows 0.0 and avoids the division.
  const float milliseconds = framesPerSecond > 0 ? 1000 / framesPerSecond : 0;
  return fmt::format("{:.0f}  [{:.1f} MS]", framesPerSecond, milliseconds);
}

void LogScreenSize() {
  const Vec2 size = Engine::Screen::Instance().Size();
  Log::Info("Screen Size: {:.0f}x{:.0f}  DPI: {}", size.x, size.y, Engine::App::Device().Dpi);
}

}  // namespace

void AFPSLogger::OnCreate() { _counter = GetNode().Get<Engine::FrameRateCounter>(); }

void AFPSLogger::Start() { LogScreenSize(); }

void AFPSLogger::Update() {
  // While logging is off the timer stands still and keeps the time it has gathered.
  if (!LogFPSConfig) return;
  _logTimerS += Time::Delta();
  if (_logTimerS < _logIntervalS) return;
  // The excess is not carried over, so two logs are at least _logIntervalS apart.
  _logTimerS = 0s;
  LogFPS();
}

void AFPSLogger::ShowCounter() { _counter->SetCounting(true); }

void AFPSLogger::HideCounter() { _counter->SetCounting(false); }

bool AFPSLogger::IsCounterActive() const { return _counter->IsCounting(); }

void AFPSLogger::LogFPS() const {
  const auto& figures = _counter->LastFigures();
  Log::Info("FPS: {}  AVG: {}\n  MIN: {}  MAX: {}\n  RNDR: [{:.1f} MS]", RateText(figures.Current),
            RateText(figures.Average), RateText(figures.Minimum), RateText(figures.Maximum),
            figures.RenderMilliseconds);
}

}  // namespace Components
