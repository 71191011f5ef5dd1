#pragma once

#include "components/fly_ins/targeted_sprites_config.h"
#include "engine/animation/spline.h"

namespace Components {

// One sprite's way from origin to target, drawn at random within a configuration's ranges.
class SpriteFlight {
 public:
  SpriteFlight(Asset<TargetedSpritesConfig> config, Vec2 origin, Vec2 target);

  [[nodiscard]] Seconds StartDelay() const { return _delay; }
  // These take the fraction of the flight's time that has passed.
  [[nodiscard]] float ProgressAt(float time) const;
  void Place(Node& sprite, float time) const;

 private:
  [[nodiscard]] float RotationAt(float time) const;
  [[nodiscard]] float ScaleAt(float time) const;
  [[nodiscard]] float AlphaAt(float time) const;

  Asset<TargetedSpritesConfig> _config;
  Seconds _delay;
  float _peakScale;
  float _spin;
  float _heading;
  Engine::Spline _path;
};

}  // namespace Components
