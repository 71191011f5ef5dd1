#include "components/animation/spine_background_element_controller.h"

namespace Components {

void SpineBackgroundElementController::Describe(Fields& fields) {
  VX_FIELDS(fields, Enabled, TrackIndex, MinLoopDelaySeconds, MaxLoopDelaySeconds, MinTimeScale,
            MaxTimeScale);
}

void SpineBackgroundElementController::Restart() {
  PauseAnimation();
  _actionTimer.CancelAllActions();
  AddLoopEvent();
}

void SpineBackgroundElementController::Update() {
  if (Enabled) _actionTimer.Update();
}

void SpineBackgroundElementController::AddLoopEvent() {
  const Seconds delay{Random::Float(MinLoopDelaySeconds, MaxLoopDelaySeconds)};
  _actionTimer.AddAction([this] { PlayOnce(); }, delay);
}

void SpineBackgroundElementController::PlayOnce() {
  SetAnimation(AnimationName, false, TrackIndex, [this] { AddLoopEvent(); });
  SetTimeScale(Random::Float(MinTimeScale, MaxTimeScale));
}

}  // namespace Components
