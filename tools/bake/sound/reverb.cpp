#include "bake/sound/reverb.h"

namespace Bake {
namespace {

constexpr double s_tailTime = 1.2;  // to fall by 60 dB
constexpr double s_damping = 0.35;
constexpr double s_diffusion = 0.5;
// In frames, and prime so that no two echoes keep coinciding.
constexpr std::array<std::size_t, 6> s_echoDelays{1031, 1213, 1361, 1523, 1699, 1879};
constexpr std::array<std::size_t, 3> s_diffuserDelays{499, 311, 137};
constexpr std::size_t s_stereoOffset = 30;

using Signal = std::vector<double>;

// A comb filter whose repeats grow duller.
void AddEchoes(const Audio& dry, std::size_t channel, std::size_t delay, Signal& wet) {
  const double feedback =
      FromDecibels(-60 * static_cast<double>(delay) / s_sampleRate / s_tailTime);
  Signal line(delay);
  double dulled = 0;
  for (std::size_t i = 0; i < dry.size(); ++i) {
    double& delayed = line[i % delay];
    dulled = std::lerp(delayed, dulled, s_damping);
    wet[i] += dulled / s_echoDelays.size();
    delayed = dry[i][channel] + dulled * feedback;
  }
}

// An all-pass filter, which smears single echoes into a wash.
void Diffuse(Signal& signal, std::size_t delay) {
  Signal line(delay);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    double& delayed = line[i % delay];
    const double fed = signal[i] + delayed * s_diffusion;
    signal[i] = delayed - fed * s_diffusion;
    delayed = fed;
  }
}

}  // namespace

void AddReverb(Audio& audio, double amount) {
  audio.resize(audio.size() + FrameCount(s_tailTime));
  for (const std::size_t channel : {0, 1}) {
    const std::size_t offset = channel * s_stereoOffset;
    Signal wet(audio.size());
    for (const std::size_t delay : s_echoDelays) AddEchoes(audio, channel, delay + offset, wet);
    for (const std::size_t delay : s_diffuserDelays) Diffuse(wet, delay + offset);
    for (std::size_t i = 0; i < audio.size(); ++i) {
      audio[i][channel] += static_cast<float>(wet[i] * amount);
    }
  }
}

}  // namespace Bake
