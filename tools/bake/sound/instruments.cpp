/*
 * Holds the fixed table of instruments and finds one by its name. A row leaves out whatever keeps
 * its default, so the marimba, which sets no Attack, gets 0.002 s.
 */
#include "bake/sound/instruments.h"

#include <algorithm>

namespace Bake {
namespace {

// Each triple is ratio, level and decay. In the bell, 1.003 beside 1 puts 441.32 Hz next to 440
// Hz, and the two beat about 1.3 times a second. The pad's partials and the wind's noise leave out
// the decay and so hold their level. There is room for six partials, and unused ones have level 0.
constexpr Instrument s_instruments[] = {
    {.Name = "marimba",
     .Release = 0.9,
     .Noise = {2, 0.25, 0.006},
     .Partials = {{{1, 1, 0.22}, {2, 0.06, 0.12}, {4, 0.28, 0.05}, {9.2, 0.05, 0.015}}}},
    {.Name = "bell",
     .Release = 1.4,
     .Partials =
         {{{1, 1, 0.4}, {1.003, 0.25, 0.5}, {2, 0.28, 0.22}, {3, 0.08, 0.12}, {5.4, 0.05, 0.04}}}},
    {.Name = "pluck",
     .Attack = 0.003,
     .Release = 0.18,
     .Partials = {{{1, 1, 0.35},
                   {2, 0.5, 0.2},
                   {3, 0.3, 0.11},
                   {4, 0.14, 0.07},
                   {5, 0.08, 0.05},
                   {6, 0.04, 0.03}}}},
    // Small speakers cannot play the fundamental, so the overtones carry the note.
    {.Name = "bass",
     .Attack = 0.008,
     .Release = 0.09,
     .Partials = {{{1, 1, 0.7}, {2, 0.5, 0.35}, {3, 0.2, 0.2}, {4, 0.08, 0.1}}}},
    {.Name = "pad",
     .Attack = 0.25,
     .Release = 0.5,
     .Partials = {{{1, 0.7}, {1.004, 0.3}, {1.995, 0.12}, {2.003, 0.2}, {3.002, 0.06}}}},
    {.Name = "flute",
     .Attack = 0.035,
     .Release = 0.12,
     .Vibrato = 0.12,
     .Noise = {2, 0.08, 0.08},
     .Partials = {{{1, 1, 2.5}, {2, 0.16, 1.5}, {3, 0.07, 1}}}},
    {.Name = "bubble",
     .Attack = 0.003,
     .Release = 0.1,
     .Bend = -9,
     .Partials = {{{1, 1, 0.04}, {2, 0.1, 0.02}}}},
    {.Name = "wood",
     .Attack = 0.001,
     .Release = 0.1,
     .Noise = {2.5, 0.6, 0.005},
     .Partials = {{{1, 1, 0.025}, {1.58, 0.3, 0.014}, {2.76, 0.16, 0.008}}}},
    {.Name = "drum", .Release = 0.2, .Bend = 14, .Partials = {{{1, 1, 0.075}}}},
    {.Name = "shaker", .Attack = 0.008, .Release = 0.08, .Noise = {1, 1, 0.025}},
    {.Name = "wind", .Attack = 0.1, .Release = 0.14, .Noise = {1, 1}},
};

}  // namespace

// The match is exact, and null means that no row has this name. The result points into the static
// table, so it stays valid and must not be freed.
const Instrument* FindInstrument(std::string_view name) {
  const auto* found = std::ranges::find(s_instruments, name, &Instrument::Name);
  return found == std::end(s_instruments) ? nullptr : found;
}

}  // namespace Bake
