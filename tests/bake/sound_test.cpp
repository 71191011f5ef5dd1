#include <algorithm>
#include <complex>
#include <cstdint>
#include <map>
#include <numbers>
#include <set>

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include "bake/files.h"
#include "bake/inheritance.h"
#include "bake/parallel.h"
#include "bake/sound/synthesiser.h"
#include "bake/yaml.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

const fs::path s_sounds = fs::path(VEXMOOR_DATA_DIR) / "Sounds";

// Decodes a shipped sound, which ends where the position of its last page says.
Audio Load(const fs::path& file) {
  OggVorbis_File stream;
  if (ov_fopen((s_sounds / file).c_str(), &stream) != 0) {
    ADD_FAILURE() << "cannot decode " << file;
    return {};
  }
  Audio audio;
  float** channels = nullptr;
  int section = 0;
  while (const long count = ov_read_float(&stream, &channels, 4096, &section)) {
    if (count < 0) {
      ADD_FAILURE() << "damaged at frame " << audio.size() << " of " << file;
      break;
    }
    for (long i = 0; i < count; ++i) audio.push_back({channels[0][i], channels[1][i]});
  }
  EXPECT_EQ(ov_pcm_total(&stream, -1), static_cast<ogg_int64_t>(audio.size())) << file;
  ov_clear(&stream);
  return audio;
}

// Each sound as the baker renders it from the content, before it is compressed.
const std::map<std::string, Audio>& Rendered() {
  static const std::map<std::string, Audio> rendered = [] {
    const Documents sounds = ContentFolder(fs::path(VEXMOOR_SOURCE_DIR) / "content").Parse("sound");
    std::vector<Audio> audio(sounds.size());
    ParallelFor(sounds.size(), [&](std::size_t i) {
      const std::string& name = std::next(sounds.begin(), static_cast<std::ptrdiff_t>(i))->first;
      audio[i] = Synthesise(ReadScore(ResolveBase(name, sounds)));
    });
    std::map<std::string, Audio> named;
    auto each = audio.begin();
    for (const auto& [name, sound] : sounds) named[name] = std::move(*each++);
    return named;
  }();
  return rendered;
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
  ASSERT_FALSE(Rendered().empty());
  for (const auto& [name, audio] : Rendered()) {
    SCOPED_TRACE(name);
    EXPECT_LT(ToDecibels(Peak(audio)), -s_headroom + 0.01);
    EXPECT_NEAR(ToDecibels(Loudness(audio)), -19, 2.5);
    if (name != "music_loop") EXPECT_LT(Peak({audio.front(), audio.back()}), 0.001);
  }
}

// What the player hears is what was rendered: as long, as loud and as close to it as a compressed
// file can be. A frame lost or added at either end would open a gap in the music's loop.
TEST(BakeSound, ShipsCompressedAsRendered) {
  std::set<std::string> files, expected;
  for (const fs::path& file : fs::directory_iterator(s_sounds)) files.insert(file.filename());
  for (const auto& [name, audio] : Rendered()) expected.insert(name + ".ogg");
  EXPECT_EQ(files, expected);

  for (const auto& [name, rendered] : Rendered()) {
    SCOPED_TRACE(name);
    const Audio shipped = Load(name + ".ogg");
    ASSERT_EQ(shipped.size(), rendered.size());
    EXPECT_NEAR(ToDecibels(Peak(shipped)), ToDecibels(Peak(rendered)), 0.5);
    EXPECT_NEAR(ToDecibels(Loudness(shipped)), ToDecibels(Loudness(rendered)), 0.5);
    Audio error(rendered.size());
    for (std::size_t i = 0; i < rendered.size(); ++i) {
      for (const int channel : {0, 1}) {
        error[i][channel] = shipped[i][channel] - rendered[i][channel];
      }
    }
    EXPECT_LT(ToDecibels(Loudness(error)), ToDecibels(Loudness(rendered)) - 20);
  }
}

// All that a player downloads, of which uncompressed sounds once made up most.
TEST(BakeSound, TheDataFolderShipsSmall) {
  std::uintmax_t bytes = 0;
  for (const auto& file : fs::recursive_directory_iterator(VEXMOOR_DATA_DIR)) {
    if (file.is_regular_file()) bytes += file.file_size();
  }
  EXPECT_LT(bytes, 8u << 20);
}

TEST(BakeSound, MatchSoundsRise) {
  int previous = 0;
  for (int multiplier = 1; multiplier <= 5; ++multiplier) {
    const int pitch = StrongestPitch(Load(fmt::format("fx_tile_match_{}.ogg", multiplier)));
    EXPECT_GT(pitch, previous) << multiplier;
    previous = pitch;
  }
}

TEST(BakeSound, MusicLoopsWithoutAClickOrAGap) {
  Audio music = Load("music_loop.ogg");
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
