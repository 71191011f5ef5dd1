#pragma once

#include "bake/sound/audio.h"
#include "bake/sound/score.h"

namespace Bake {

// Peaks stay this many decibels below full scale, leaving room for sounds that play together.
inline constexpr double s_headroom = 6;

Audio Synthesise(const Score& score);

}  // namespace Bake
