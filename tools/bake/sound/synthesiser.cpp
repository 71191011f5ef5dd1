/*
 * Mixes the notes of a score into one buffer, adds reverb, wraps or trims the end and sets the
 * level. Reverb comes before the end is handled so that its ringing is folded in or faded too.
 * Levelling comes last because wrapping can raise the peak.
 */
#include "bake/sound/synthesiser.h"

#include <algorithm>

#include "bake/sound/reverb.h"
#include "bake/sound/voice.h"

namespace Bake {
namespace {

constexpr double s_silence = -54;  // dB below the peak
constexpr double s_fadeTime = 0.02;

void Scale(Frame& frame, double gain) {
  for (float& sample : frame) sample *= static_cast<float>(gain);
}

// What rings on past the end is heard over the beginning, just as if the piece were played again.
void WrapTail(Audio& audio, std::size_t length) {
  // With a length of 100, frame 250 is added to frame 50.
  for (std::size_t i = length; i < audio.size(); ++i) {
    for (const std::size_t channel : {0, 1}) audio[i % length][channel] += audio[i][channel];
  }
  audio.resize(length);
}

void TrimTail(Audio& audio) {
  // A silent mix has a floor of 0, which no frame is below, so nothing is dropped.
  const double floor = Peak(audio) * FromDecibels(s_silence);
  while (std::max(std::abs(audio.back()[0]), std::abs(audio.back()[1])) < floor) audio.pop_back();
  const std::size_t fade = std::min(audio.size(), FrameCount(s_fadeTime));
  for (std::size_t i = 0; i < fade; ++i) {
    Scale(audio[audio.size() - 1 - i], static_cast<double>(i) / static_cast<double>(fade));
  }
}

void Normalise(Audio& audio, double level) {
  const double peak = Peak(audio);
  if (peak == 0) return;
  // The smaller gain wins, so a piece with sharp peaks may stay quieter than its level asks.
  const double gain =
      std::min(FromDecibels(level) / Loudness(audio), FromDecibels(-s_headroom) / peak);
  for (Frame& frame : audio) Scale(frame, gain);
}

}  // namespace

Audio Synthesise(const Score& score) {
  Audio audio;
  for (const Note& note : score.Notes) PlayNote(note, audio);
  AddReverb(audio, score.Reverb);
  if (score.LoopLength) {
    WrapTail(audio, FrameCount(*score.LoopLength));
  } else {
    TrimTail(audio);
  }
  Normalise(audio, score.Level);
  return audio;
}

}  // namespace Bake
