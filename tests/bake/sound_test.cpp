#include <algorithm>
#include <complex>
#include <cstdint>
#include <cstring>
#include <numbers>

#include <gtest/gtest.h>

#include "bake/files.h"
#include "bake/sound/synthesiser.h"
#include "bake/yaml.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

const fs::path s_sounds = fs::path(VEXMOOR_DATA_DIR) / "Sounds";

Audio Load(const fs::path& file) {
  constexpr std::size_t headerBytes = 44;
  const std::string bytes = ReadFile(s_sounds / file);
  std::vector<std::array<std::int16_t, 2>> frames((bytes.size() - headerBytes) / 4);
  std::memcpy(frames.data(), &bytes[headerBytes], frames.size() * 4);
  Audio audio;
  for (const auto [left, right] : frames) audio.push_back({left / 32767.0f, right / 32767.0f});
  return audio;
}

// The semitone with the most energy in the first half second.
int StrongestPitch(const Audio& audio) {
  std::pair<double, int> strongest;
  for (int pitch = 48; pitch < 108; ++pitch) {
    const double turn = 2 * std::numbers::pi * 440 * std::exp2((pitch - 69) / 12.0) / s_sampleRate;
    std::complex<double> sum;
    for (std::size_t i = 0; i < std::min(audio.size(), FrameCount(0.5)); ++i) {
      sum += std::polar(1.0, turn * static_cast<double>(i)) * double{audio[i][0]};
    }
    strongest = std::max(strongest, {std::abs(sum), pitch});
  }
  return strongest.second;
}

TEST(BakeSound, NotesAreInTuneAndOnTime) {
  const Score score = ReadScore(ParseYaml(
      "{tempo: 120, transpose: 2, tracks: [{instrument: flute, step: 0.5, notes: . Bb4 - | .}]}",
      "a.yaml"));
  ASSERT_EQ(score.Notes.size(), 1u);
  EXPECT_DOUBLE_EQ(score.Notes[0].Start, 0.25);
  EXPECT_DOUBLE_EQ(score.Notes[0].Length, 0.5);
  EXPECT_EQ(StrongestPitch(Synthesise(score)), 72);
}

TEST(BakeSound, NothingClipsAndLevelsAreEven) {
  ASSERT_FALSE(fs::is_empty(s_sounds));
  for (const fs::path& file : fs::directory_iterator(s_sounds)) {
    SCOPED_TRACE(file);
    const Audio audio = Load(file);
    EXPECT_LT(ToDecibels(Peak(audio)), -s_headroom + 0.01);
    EXPECT_NEAR(ToDecibels(Loudness(audio)), -19, 2.5);
    if (file.stem() != "music_loop") EXPECT_LT(Peak({audio.front(), audio.back()}), 0.001);
  }
}

TEST(BakeSound, MatchSoundsRise) {
  int previous = 0;
  for (int multiplier = 1; multiplier <= 5; ++multiplier) {
    const int pitch = StrongestPitch(Load(fmt::format("fx_tile_match_{}.wav", multiplier)));
    EXPECT_GT(pitch, previous) << multiplier;
    previous = pitch;
  }
}

TEST(BakeSound, MusicLoopsWithoutAClickOrAGap) {
  Audio music = Load("music_loop.wav");
  ASSERT_GE(music.size(), FrameCount(30));
  const std::ptrdiff_t around = FrameCount(0.01);
  std::ranges::rotate(music, music.end() - around);
  music.resize(2 * around);

  for (const int channel : {0, 1}) {
    // A click is a kink in the wave that stands out from those just before it.
    const auto kink = [&](std::ptrdiff_t i) {
      return std::abs(music[i][channel] - 2 * music[i - 1][channel] + music[i - 2][channel]);
    };
    float usual = 0;
    for (std::ptrdiff_t i = 2; i < around; ++i) usual = std::max(usual, kink(i));
    EXPECT_LE(std::max(kink(around), kink(around + 1)), 2 * usual);
  }
  music.resize(around);
  EXPECT_GT(ToDecibels(Peak(music)), -45);
}

}  // namespace
}  // namespace Bake
