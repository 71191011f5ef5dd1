#pragma once

#include "bake/sound/audio.h"
#include "bake/sound/score.h"

namespace Bake {

// Adds the note to `mix`, which grows to hold it.
void PlayNote(const Note& note, Audio& mix);

}  // namespace Bake
