#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace Bake {

inline constexpr int s_sampleRate = 44100;

using Frame = std::array<float, 2>;  // left and right, full scale at 1
using Audio = std::vector<Frame>;

inline std::size_t FrameCount(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * s_sampleRate));
}
inline double ToDecibels(double amplitude) { return 20 * std::log10(amplitude); }
inline double FromDecibels(double decibels) { return std::pow(10, decibels / 20); }

double Peak(const Audio& audio);
// The root mean square of the loudest tenth of a second, which is close to how loud a short sound
// seems.
double Loudness(const Audio& audio);

// An Ogg Vorbis stream that decodes to exactly as many frames. One that loops is encoded as it
// sounds going round, so that its end runs into its start without a click.
std::string EncodeVorbis(const Audio& audio, bool loops);

}  // namespace Bake
