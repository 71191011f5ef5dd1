/*
 * Renders one note into a stereo mix as a sum of decaying sines and filtered noise. Pitch is
 * worked out every 16 frames and handed to the oscillators through Tune, which has to come before
 * their first Next. They carry their state from frame to frame, so Next is called once a frame;
 * the sum is then shaped by the envelope and panned.
 */
#include "bake/sound/voice.h"

#include <algorithm>
#include <numbers>
#include <random>
#include <utility>

namespace Bake {
namespace {

using std::numbers::pi;

constexpr double s_frameTime = 1.0 / s_sampleRate;
constexpr double s_highestFrequency = 14000;
constexpr double s_bendTime = 0.018;
constexpr double s_vibratoRate = 5.2;
constexpr double s_vibratoOnset = 0.3;
// Pitch moves slowly enough to be worked out once in this many frames.
constexpr std::size_t s_tuningInterval = 16;

double SmoothStep(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

double FrequencyAt(const Note& note, double time) {
  const double glide = std::lerp(note.Pitch, note.EndPitch, SmoothStep(time / note.Length));
  const double bend = note.Voice->Bend * std::exp(-time / s_bendTime);
  const double vibrato = note.Voice->Vibrato * SmoothStep(time / s_vibratoOnset) *
                         std::sin(2 * pi * s_vibratoRate * time);
  return 440 * std::exp2((glide + bend + vibrato - 69) / 12);
}

// The release starts at the note's length, so the sound fades to zero just where PlayNote stops.
double EnvelopeAt(const Note& note, double time) {
  return SmoothStep(time / note.Voice->Attack) *
         (1 - SmoothStep((time - note.Length) / note.Voice->Release));
}

// Multiplies by a fixed factor each frame, so the level falls to 1/e in Decay seconds; a decay of
// 0 or less holds it.
class Decay {
 public:
  explicit Decay(const Partial& partial)
      : _level(partial.Level),
        _factor(partial.Decay > 0 ? std::exp(-s_frameTime / partial.Decay) : 1) {}

  double Next() { return _level *= _factor; }

 private:
  double _level;
  double _factor;
};

// A point that turns around the unit circle, which is far cheaper than a sine a frame.
class Sine {
 public:
  explicit Sine(const Partial& partial) : _ratio(partial.Ratio), _decay(partial) {}

  void Tune(double fundamental) {
    const double frequency = fundamental * _ratio;
    _audible = frequency < s_highestFrequency;
    _cos = std::cos(2 * pi * frequency * s_frameTime);
    _sin = std::sin(2 * pi * frequency * s_frameTime);
  }

  double Next() {
    // The exchange hands back the old x, which the new y needs; with the new x the point would
    // leave the circle.
    _y = std::exchange(_x, _x * _cos - _y * _sin) * _sin + _y * _cos;
    // The point and the level move on even while muted, so a glide back below the limit resumes in
    // step.
    const double level = _decay.Next();
    return _audible ? _y * level : 0;
  }

 private:
  double _ratio;
  Decay _decay;
  bool _audible = true;
  double _cos = 1, _sin = 0, _x = 1, _y = 0;
};

// White noise through a state-variable band-pass filter.
class Noise {
 public:
  Noise(const Partial& partial, std::size_t seed)
      : _ratio(partial.Ratio), _decay(partial), _random(seed + 1) {}

  void Tune(double fundamental) {
    _gain = std::tan(pi * std::min(fundamental * _ratio, s_highestFrequency) * s_frameTime);
  }

  double Next() {
    constexpr double damping = 0.45;
    const double white = 2.0 * static_cast<double>(_random()) / std::minstd_rand::max() - 1;
    const double band = (_band + _gain * (white - _low)) / (1 + _gain * (_gain + damping));
    _band = 2 * band - _band;
    _low += 2 * _gain * band;
    return band * _decay.Next();
  }

 private:
  double _ratio;
  Decay _decay;
  std::minstd_rand _random;
  double _gain = 0, _band = 0, _low = 0;
};

}  // namespace

void PlayNote(const Note& note, Audio& mix) {
  const std::size_t first = FrameCount(note.Start);
  const std::size_t count = FrameCount(note.Length + note.Voice->Release);
  mix.resize(std::max(mix.size(), first + count));

  std::vector<Sine> sines;
  for (const Partial& partial : note.Voice->Partials) {
    if (partial.Level > 0) sines.emplace_back(partial);
  }
  // Seeding with the first frame gives a note the same noise in every bake.
  Noise noise(note.Voice->Noise, first);
  // Pan -1 is all left and 1 all right; at 0 both sides get 0.707, which keeps the power even
  // across the range.
  const double left = note.Volume * std::cos((note.Pan + 1) * pi / 4);
  const double right = note.Volume * std::sin((note.Pan + 1) * pi / 4);

  for (std::size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) * s_frameTime;
    if (i % s_tuningInterval == 0) {
      const double frequency = FrequencyAt(note, time);
      for (Sine& sine : sines) sine.Tune(frequency);
      noise.Tune(frequency);
    }
    double sample = noise.Next();
    for (Sine& sine : sines) sample += sine.Next();
    sample *= EnvelopeAt(note, time);
    mix[first + i][0] += static_cast<float>(sample * left);
    mix[first + i][1] += static_cast<float>(sample * right);
  }
}

}  // namespace Bake
