#include "bake/sound/audio.h"

#include <algorithm>
#include <cstdint>

namespace Bake {
namespace {

constexpr double s_loudnessWindow = 0.1;

double Power(const Frame& frame) { return (frame[0] * frame[0] + frame[1] * frame[1]) / 2; }

template <typename T>
void AppendLittleEndian(std::string& bytes, T number) {
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes += static_cast<char>(number >> 8 * i);
}

}  // namespace

double Peak(const Audio& audio) {
  float peak = 0;
  for (const auto [left, right] : audio) peak = std::max({peak, std::abs(left), std::abs(right)});
  return peak;
}

double Loudness(const Audio& audio) {
  const std::size_t window = FrameCount(s_loudnessWindow);
  double energy = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < audio.size(); ++i) {
    energy += Power(audio[i]);
    if (i >= window) energy -= Power(audio[i - window]);
    loudest = std::max(loudest, energy);
  }
  return std::sqrt(loudest / static_cast<double>(window));
}

std::string EncodeWav(const Audio& audio) {
  constexpr std::uint16_t pcm = 1, channels = 2, bits = 16, frameBytes = channels * bits / 8;
  constexpr std::uint32_t formatBytes = 16, headerBytes = 36;
  const auto dataBytes = static_cast<std::uint32_t>(audio.size() * frameBytes);

  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, headerBytes + dataBytes);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, formatBytes);
  AppendLittleEndian(bytes, pcm);
  AppendLittleEndian(bytes, channels);
  AppendLittleEndian<std::uint32_t>(bytes, s_sampleRate);
  AppendLittleEndian<std::uint32_t>(bytes, s_sampleRate * frameBytes);
  AppendLittleEndian(bytes, frameBytes);
  AppendLittleEndian(bytes, bits);
  bytes += "data";
  AppendLittleEndian(bytes, dataBytes);
  for (const Frame& frame : audio) {
    for (const float sample : frame) {
      AppendLittleEndian(bytes, static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
    }
  }
  return bytes;
}

}  // namespace Bake
