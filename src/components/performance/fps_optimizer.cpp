#include "components/performance/fps_optimizer.h"

#include <algorithm>

#include "engine/graphics/screen.h"

namespace Components {

void FPSOptimizerConfig::Describe(Fields& fields) {
  VX_FIELDS(fields, MinFPS, MaxFPS, UpdateInterval, RenderScaleInitial, RenderScaleMax,
            RenderScaleMin, RenderScaleIncrement);
}

void FPSOptimizer::Start() {
  _renderScaleMax = Config.RenderScaleMax;
  SetRenderScale(Config.RenderScaleInitial);
  _captureData = {.StartTime = Time::Now()};
}

void FPSOptimizer::Update() {
  ++_captureData.FrameCount;
  const Seconds elapsed = Time::Now() - _captureData.StartTime;
  if (elapsed > s_sampleTime) CloseWindow(elapsed);
}

void FPSOptimizer::CloseWindow(Seconds elapsed) {
  // Over the nominal window, a steady 60 would read as 50 or 60 by the luck of rounding.
  _totalFrames += static_cast<float>(_captureData.FrameCount) / elapsed.count();
  ++_samplesCaptured;
  _captureData = {.StartTime = Time::Now()};
  if (s_sampleTime * _samplesCaptured < Config.UpdateInterval) return;

  const float average = GetAverageFPS();
  _totalFrames = 0;
  _samplesCaptured = 0;
  UpdateRenderScale(average);
}

float FPSOptimizer::GetAverageFPS() const {
  return _samplesCaptured == 0 ? 0 : _totalFrames / static_cast<float>(_samplesCaptured);
}

void FPSOptimizer::UpdateRenderScale(float averageFPS) {
  if (averageFPS < static_cast<float>(Config.MinFPS)) {
    SetRenderScale(std::max(_renderScale - Config.RenderScaleIncrement, Config.RenderScaleMin));
    // A device that has needed the lowest scale would only swing if it were let all the way up.
    if (Engine::Approximately(_renderScale, Config.RenderScaleMin))
      _renderScaleMax = Config.RenderScaleInitial;
  } else if (averageFPS > static_cast<float>(Config.MaxFPS)) {
    SetRenderScale(std::min(_renderScale + Config.RenderScaleIncrement, _renderScaleMax));
  }
}

void FPSOptimizer::SetRenderScale(float scale) {
  Engine::Screen::Instance().RenderScale = _renderScale = scale;
}

}  // namespace Components
