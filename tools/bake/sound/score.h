#pragma once

#include <optional>
#include <vector>

#include "bake/sound/instruments.h"
#include "bake/value.h"

namespace Bake {

// Times are seconds; pitches are semitones, with middle C at 60.
struct Note {
  const Instrument* Voice = nullptr;
  double Start = 0;
  double Length = 0;
  double Pitch = 0;
  double EndPitch = 0;
  double Volume = 1;
  double Pan = 0;
};

struct Score {
  std::vector<Note> Notes;
  std::optional<double> LoopLength;
  double Level = 0;  // dB
  double Reverb = 0;
};

Score ReadScore(const Value& document);

}  // namespace Bake
