#pragma once

#include "engine/prelude.h"

namespace Components {

// Each sprite draws its own value between a Min and its Max. Lengths are world units.
struct TargetedSpritesConfig {
  Seconds Duration = 0.5s;
  Seconds DelayVariationMin = 0s, DelayVariationMax = 0.2s;
  float StartScale = 1, EndScale = 1;
  // The part of each half of the flight that is spent fading.
  float FadeDurationFactor = 0.3f;
  // Reached at mid-flight.
  float ScaleVariationMin = 0.5f, ScaleVariationMax = 1;
  float RotationVariationMin = 80, RotationVariationMax = 100;
  bool OrientToPath = true;
  // The offset of the curve's middle.
  float ArcHeightVariationMin = -1, ArcHeightVariationMax = 1;
  float ArcWidthVariationMin = -2, ArcWidthVariationMax = 2;
  Prefab SpritePrefab;
  Ease TweenEase = Ease::InOutQuad;
  Ease ScaleEase = Ease::OutQuad;
  Ease RotateEase = Ease::InOutQuad;

  void Describe(Fields& fields) {
    VX_FIELDS(fields, Duration, DelayVariationMin, DelayVariationMax, StartScale, EndScale,
              FadeDurationFactor, ScaleVariationMin, ScaleVariationMax, RotationVariationMin,
              RotationVariationMax, OrientToPath, ArcHeightVariationMin, ArcHeightVariationMax,
              ArcWidthVariationMin, ArcWidthVariationMax, SpritePrefab, TweenEase, ScaleEase,
              RotateEase);
  }
};

}  // namespace Components
