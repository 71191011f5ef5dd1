#pragma once

#include "components/animation/spine_animation_controller.h"
#include "utils/time/action_timer.h"

namespace Components {

// Plays its skeleton's animation again and again, after random pauses and at random speeds.
class SpineBackgroundElementController : public SpineAnimationController {
 public:
  // While this is off, a pause does not run down.
  bool Enabled = true;
  int TrackIndex = 0;
  float MinLoopDelaySeconds = 1, MaxLoopDelaySeconds = 1;
  float MinTimeScale = 1, MaxTimeScale = 1;

  void Restart();

  void Describe(Fields& fields) override;

 protected:
  void Start() override { Restart(); }
  void Update() override;

 private:
  void AddLoopEvent();
  void PlayOnce();
  [[nodiscard]] Seconds GetRandomizedLoopDelay() const;
  [[nodiscard]] float GetRandomizedTimeScale() const;

  Quillbay::Utils::ActionTimer _actionTimer;
};

}  // namespace Components
