#pragma once

#include "engine/prelude.h"

namespace Components {

struct FPSOptimizerConfig {
  int MinFPS = 45;
  int MaxFPS = 55;
  Seconds UpdateInterval = 0.5s;
  float RenderScaleInitial = 0.85f;
  float RenderScaleMax = 1;
  float RenderScaleMin = 0.65f;
  float RenderScaleIncrement = 0.05f;

  void Describe(Fields& fields);
};

// Trades sharpness for frame rate by stepping the render scale, for the whole run.
class FPSOptimizer : public Component {
 public:
  FPSOptimizerConfig Config;

  // Of the current interval; 0 until its first window has closed.
  [[nodiscard]] float GetAverageFPS() const;
  [[nodiscard]] float GetRenderScale() const { return _renderScale; }
  void UpdateRenderScale(float averageFPS);

  void Describe(Fields& fields) override { VX_FIELDS(fields, Config); }

 protected:
  void OnCreate() override { GetNode().KeepAcrossScenes(); }
  void Start() override;
  void Update() override;

 private:
  struct FPSOptimizerCaptureData {
    int FrameCount = 0;
    Engine::LongSeconds StartTime{0};
  };

  static constexpr Seconds s_sampleTime = 0.1s;

  void CloseWindow(Seconds elapsed);
  void SetRenderScale(float scale);

  float _totalFrames = 0;
  int _samplesCaptured = 0;
  float _renderScale = 1;
  float _renderScaleMax = 1;
  FPSOptimizerCaptureData _captureData;
};

}  // namespace Components
