#include "bake/sound/audio.h"

#include <algorithm>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace Bake {
namespace {

constexpr double s_loudnessWindow = 0.1;

double Power(const Frame& frame) { return (frame[0] * frame[0] + frame[1] * frame[1]) / 2; }

// Chosen by ear: quieter details of the music survive, and all the sounds fit in about 1.5 MiB.
constexpr float s_quality = 0.4f;
// Every stream has the same serial number, so that a bake gives the same bytes each time.
constexpr int s_serialNumber = 1;
constexpr std::size_t s_chunkFrames = 4096;

// The encoder's state, which its library keeps in plain structs.
class VorbisEncoder {
 public:
  VorbisEncoder() {
    vorbis_info_init(&_info);
    if (vorbis_encode_init_vbr(&_info, 2, s_sampleRate, s_quality) != 0) {
      vorbis_info_clear(&_info);
      throw std::runtime_error("the sound encoder refuses its settings");
    }
    vorbis_comment_init(&_comment);
    vorbis_analysis_init(&_dsp, &_info);
    vorbis_block_init(&_dsp, &_block);
    ogg_stream_init(&_stream, s_serialNumber);
  }
  ~VorbisEncoder() {
    ogg_stream_clear(&_stream);
    vorbis_block_clear(&_block);
    vorbis_dsp_clear(&_dsp);
    vorbis_comment_clear(&_comment);
    vorbis_info_clear(&_info);
  }
  VorbisEncoder(const VorbisEncoder&) = delete;
  VorbisEncoder& operator=(const VorbisEncoder&) = delete;

  std::string Encode(const Audio& audio) {
    ogg_packet identification, comment, codebooks;
    vorbis_analysis_headerout(&_dsp, &_comment, &identification, &comment, &codebooks);
    for (ogg_packet* header : {&identification, &comment, &codebooks}) {
      ogg_stream_packetin(&_stream, header);
    }
    // The audio starts on a page of its own, as decoders expect.
    while (ogg_stream_flush(&_stream, &_page)) AppendPage();

    for (std::size_t start = 0; start < audio.size(); start += s_chunkFrames) {
      const std::size_t count = std::min(s_chunkFrames, audio.size() - start);
      float** channels = vorbis_analysis_buffer(&_dsp, static_cast<int>(count));
      for (std::size_t i = 0; i < count; ++i) {
        channels[0][i] = audio[start + i][0];
        channels[1][i] = audio[start + i][1];
      }
      vorbis_analysis_wrote(&_dsp, static_cast<int>(count));
      WritePackets();
    }
    // The end of the stream, whose last page tells how many frames there are.
    vorbis_analysis_wrote(&_dsp, 0);
    WritePackets();
    while (ogg_stream_flush(&_stream, &_page)) AppendPage();
    return std::move(_bytes);
  }

 private:
  void WritePackets() {
    while (vorbis_analysis_blockout(&_dsp, &_block) == 1) {
      vorbis_analysis(&_block, nullptr);
      vorbis_bitrate_addblock(&_block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&_dsp, &packet) == 1) {
        ogg_stream_packetin(&_stream, &packet);
        while (ogg_stream_pageout(&_stream, &_page)) AppendPage();
      }
    }
  }

  void AppendPage() {
    _bytes.append(reinterpret_cast<const char*>(_page.header), _page.header_len);
    _bytes.append(reinterpret_cast<const char*>(_page.body), _page.body_len);
  }

  vorbis_info _info;
  vorbis_comment _comment;
  vorbis_dsp_state _dsp;
  vorbis_block _block;
  ogg_stream_state _stream;
  ogg_page _page;
  std::string _bytes;
};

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

std::string EncodeVorbis(const Audio& audio) { return VorbisEncoder().Encode(audio); }

}  // namespace Bake
