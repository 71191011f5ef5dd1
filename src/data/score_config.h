#pragma once

#include "engine/core/fields.h"

namespace Data {

struct ScoreConfig {
  // At multiplier 1.
  int PointsPerMatch = 100;
  // What a run's score pays at game over.
  int PointsPerCoin = 1000;
  int PointsPerStar = 10000;
  // The score from which passing an opponent awards a star.
  int OpponentStarThreshold = 10000;

  void Describe(Engine::Fields& fields) {
    VX_FIELDS(fields, PointsPerMatch, PointsPerCoin, PointsPerStar, OpponentStarThreshold);
  }
};

}  // namespace Data
