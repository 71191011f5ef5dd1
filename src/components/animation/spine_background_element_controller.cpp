/*
 * Alternates between waiting and playing. AddLoopEvent queues a timed action, PlayOnce plays a
 * single pass, and the completion of that pass queues the next wait.
 */
#include "components/animation/spine_background_element_controller.h"

namespace Components {

void SpineBackgroundElementController::Describe(Fields& fields) {
  VX_FIELDS(fields, Enabled, TrackIndex, MinLoopDelaySeconds, MaxLoopDelaySeconds, MinTimeScale,
            MaxTimeScale);
}

void SpineBackgroundElementController::Restart() {
  PauseAnimation();
  // A wait that is still queued would otherwise run on beside the new one and start a second
  // chain.
  _actionTimer.CancelAllActions();
  AddLoopEvent();
}

void SpineBackgroundElementController::Update() {
  if (Enabled) _actionTimer.Update();
}

void SpineBackgroundElementController::AddLoopEvent() {
  _actionTimer.AddAction([this] { PlayOnce(); }, GetRandomizedLoopDelay());
}

Seconds SpineBackgroundElementController::GetRandomizedLoopDelay() const {
  return Seconds(Random::Float(MinLoopDelaySeconds, MaxLoopDelaySeconds));
}

float SpineBackgroundElementController::GetRandomizedTimeScale() const {
  return Random::Float(MinTimeScale, MaxTimeScale);
}

void SpineBackgroundElementController::PlayOnce() {
  SetAnimation(AnimationName, false, TrackIndex, [this] { AddLoopEvent(); });
  // Restart set the speed to 0, so this also gets the skeleton moving again.
  SetTimeScale(GetRandomizedTimeScale());
}

}  // namespace Components
