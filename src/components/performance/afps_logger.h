#pragma once

#include "engine/prelude.h"

namespace Engine {
class FrameRateCounter;
}

namespace Components {

// Shows, hides and logs the frame-rate counter on its own node.
class AFPSLogger : public Component {
 public:
  bool LogFPSConfig = false;

  void ShowCounter();
  void HideCounter();
  [[nodiscard]] bool IsCounterActive() const;

  void Describe(Fields& fields) override { VX_FIELDS(fields, LogFPSConfig, _logIntervalS); }

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;

 private:
  void LogFPS() const;

  Seconds _logTimerS{0};
  Seconds _logIntervalS = 1s;
  Ref<Engine::FrameRateCounter> _counter;
};

}  // namespace Components
