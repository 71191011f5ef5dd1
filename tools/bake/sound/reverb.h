#pragma once

#include "bake/sound/audio.h"

namespace Bake {

// Mixes in the sound of a small room and lengthens `audio` by its tail.
void AddReverb(Audio& audio, double amount);

}  // namespace Bake
