#pragma once

#include <array>
#include <string_view>

namespace Bake {

// Times are seconds. A decay is the time in which a level falls to 1/e; 0 sustains it.
struct Partial {
  double Ratio = 1;
  double Level = 0;
  double Decay = 0;
};

// A sum of sine waves and of noise filtered around the note's pitch.
struct Instrument {
  std::string_view Name;
  double Attack = 0.002;
  double Release = 0.05;  // from the note's end to silence
  double Bend = 0;        // semitones off pitch at the strike
  double Vibrato = 0;     // semitones
  Partial Noise;
  std::array<Partial, 6> Partials;
};

const Instrument* FindInstrument(std::string_view name);

}  // namespace Bake
