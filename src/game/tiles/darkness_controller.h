#pragma once

#include "engine/prelude.h"

namespace Game {

// Tints and fades all sprites of its node. It is enabled only while the darkness is changing.
class DarknessController : public Component {
 public:
  void SetIntensity(float value, bool instant);
  [[nodiscard]] float GetIntensity() const { return _darkIntensity; }
  void SetAlpha(float value);
  [[nodiscard]] float GetAlpha() const { return _alpha; }
  // Undarkened and invisible.
  void Reset();
  void UpdateColor();

  void Describe(Fields& fields) override { VX_FIELDS(fields, _interpolationPoint); }

 protected:
  void OnCreate() override { Reset(); }
  void Update() override;

 private:
  static constexpr float s_minDeltaDarkness = 0.01f;

  float _darkIntensity = 0;
  float _darkIntensityGoal = 0;
  float _alpha = 0;
  // The part of the way to the goal that is covered in a sixtieth of a second.
  float _interpolationPoint = 0.075f;
};

}  // namespace Game
