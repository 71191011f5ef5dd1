/*
 * Moves the darkness of a node's sprites towards a goal over several frames. SetIntensity stores
 * the goal and enables updates while there is a gap, and Update narrows the gap and calls
 * SetIntensity again to recolour or to finish.
 */
#include "game/tiles/darkness_controller.h"

#include <algorithm>
#include <cmath>

#include "utils/scene/color_util.h"
#include "utils/time/time_scale.h"

namespace Game {

namespace Utils = Quillbay::Utils;

void DarknessController::SetIntensity(float value, bool instant) {
  _darkIntensityGoal = value;
  if (instant) _darkIntensity = value;
  SetEnabled(_darkIntensity != _darkIntensityGoal);
  UpdateColor();
}

void DarknessController::SetAlpha(float value) {
  _alpha = value;
  UpdateColor();
}

void DarknessController::Reset() {
  _alpha = 0;
  SetIntensity(0, true);
}

void DarknessController::UpdateColor() {
  Utils::ColorUtil::DarkenSprites(GetNode(), _darkIntensity, _alpha);
}

void DarknessController::Update() {
  // The power makes the pace independent of the frame rate: with 0.075, a time scale of 2 keeps
  // 0.925 * 0.925 = 0.856 of the gap, just like two frames of 1.
  const float kept =
      std::pow(1 - std::clamp(_interpolationPoint, 0.f, 1.f), Utils::TimeScale::GetTimeScale());
  _darkIntensity = Engine::Lerp(_darkIntensityGoal, _darkIntensity, kept);
  // Each step covers only a part of the gap, so the last 0.01 is skipped by setting the goal
  // instantly, which also ends the updates.
  SetIntensity(_darkIntensityGoal,
               std::abs(_darkIntensityGoal - _darkIntensity) <= s_minDeltaDarkness);
}

}  // namespace Game
