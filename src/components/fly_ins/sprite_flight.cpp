/*
 * Works out where a sprite is, and how it is turned, scaled and faded, at a given fraction of its
 * flight. The constructor makes all the random choices, so Place gives the same result whenever it
 * is called with the same time.
 */
#include "components/fly_ins/sprite_flight.h"

#include <algorithm>

#include "utils/scene/color_util.h"

namespace Components {
namespace {

using Engine::Evaluate;
using Engine::Lerp;

Engine::Spline DrawPath(const TargetedSpritesConfig& config, Vec2 origin, Vec2 target) {
  const float height = Random::Float(config.ArcHeightVariationMin, config.ArcHeightVariationMax);
  const float width = Random::Float(config.ArcWidthVariationMin, config.ArcWidthVariationMax);
  const Vec2 middle = (origin + target) / 2.f + Vec2{width, height};
  // From (0, 0) to (4, 0) with an offset of (0, 2), the middle is (2, 2) and the last point is (2,
  // -2).
  return Engine::Spline({middle, origin, middle, target, target - (middle - origin)});
}

}  // namespace

// The class declares _config first, so it is set before the other members read from it. They must
// not use the parameter, which has been moved from.
SpriteFlight::SpriteFlight(Asset<TargetedSpritesConfig> config, Vec2 origin, Vec2 target)
    : _config(std::move(config)),
      _delay(Random::Float(_config->DelayVariationMin.count(), _config->DelayVariationMax.count())),
      _peakScale(Random::Float(_config->ScaleVariationMin, _config->ScaleVariationMax)),
      _spin(Random::Float(_config->RotationVariationMin, _config->RotationVariationMax)),
      _heading(Engine::AngleOf(target - origin)),
      _path(DrawPath(*_config, origin, target)) {}

float SpriteFlight::ProgressAt(float time) const { return Evaluate(_config->TweenEase, time); }

void SpriteFlight::Place(Node& sprite, float time) const {
  sprite.SetWorldPosition(_path.PointAt(ProgressAt(time)));
  sprite.Rotation = RotationAt(time);
  sprite.Scale = Vec2{ScaleAt(time)};
  Quillbay::Utils::ColorUtil::SetSpritesTransparency(sprite, AlphaAt(time));
}

float SpriteFlight::RotationAt(float time) const {
  // A spin takes precedence over OrientToPath. It is added to the heading of the straight line to
  // the target, not to that of the curve.
  if (_spin != 0) return _heading + _spin * Evaluate(_config->RotateEase, time);
  return _config->OrientToPath ? _path.HeadingAt(ProgressAt(time)) : 0;
}

float SpriteFlight::ScaleAt(float time) const {
  // Each half of the flight gets a full ease of its own. A time of 0.25 gives 0.5, midway through
  // the growth to the peak, and 0.75 gives 1.5, midway through the change to the end scale.
  const float halves = time * 2;
  if (halves < 1)
    return Lerp(_config->StartScale, _peakScale, Evaluate(_config->ScaleEase, halves));
  return Lerp(_peakScale, _config->EndScale, Evaluate(_config->ScaleEase, halves - 1));
}

float SpriteFlight::AlphaAt(float time) const {
  const float fade = _config->FadeDurationFactor / 2;
  // Avoids dividing by zero: without a fade the sprite is invisible at time 0 and opaque after it.
  if (fade <= 0) return time > 0 ? 1 : 0;
  // With a factor of 0.4, fade is 0.2: the first term has risen fully at time 0.2, and the second
  // begins to fall at 0.8.
  return std::min(Evaluate(Ease::OutQuad, time / fade),
                  1 - Evaluate(Ease::OutQuad, (time - 1 + fade) / fade));
}

}  // namespace Components
