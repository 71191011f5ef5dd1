#include "bake/sound/audio.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace Bake {
namespace {

constexpr double s_loudnessWindow = 0.1;

double Power(const Frame& frame) { return (frame[0] * frame[0] + frame[1] * frame[1]) / 2; }

// About 150 kbit/s for the music. Any lower, and the peaks of the sharpest attacks move by more
// than half a decibel, and the noises come back rougher.
constexpr float s_quality = 0.6f;
// Every stream has the same serial number, so that a bake gives the same bytes each time.
constexpr int s_serialNumber = 1;
constexpr std::size_t s_chunkFrames = 4096;
// Two of the encoder's longest blocks. A loop is encoded with this much of its own end before its
// start and of its start after its end, as it sounds when it plays round, and the surplus is cut
// off again by the stream's frame positions. So both ends decode as the middle does, and meet.
constexpr std::size_t s_loopContext = 4096;

struct Packet {
  std::string Bytes;
  ogg_int64_t End;  // the frame after the last that the packet completes
};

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

  std::string Encode(const Audio& audio, bool loops) {
    WriteHeaders();
    const std::size_t context = loops && !audio.empty() ? s_loopContext : 0;
    const std::size_t total = audio.size() + 2 * context;
    // The frames fed start `context` frames before the sound, going round it.
    const std::size_t shift = audio.size() - context % std::max<std::size_t>(audio.size(), 1);
    for (std::size_t start = 0; start < total; start += s_chunkFrames) {
      const std::size_t count = std::min(s_chunkFrames, total - start);
      float** channels = vorbis_analysis_buffer(&_dsp, static_cast<int>(count));
      for (std::size_t i = 0; i < count; ++i) {
        const Frame& frame = audio[(start + i + shift) % audio.size()];
        channels[0][i] = frame[0];
        channels[1][i] = frame[1];
      }
      vorbis_analysis_wrote(&_dsp, static_cast<int>(count));
      TakePackets();
    }
    vorbis_analysis_wrote(&_dsp, 0);
    TakePackets();
    WriteAudio(static_cast<ogg_int64_t>(context), static_cast<ogg_int64_t>(audio.size()));
    return std::move(_bytes);
  }

 private:
  void WriteHeaders() {
    ogg_packet identification, comment, codebooks;
    vorbis_analysis_headerout(&_dsp, &_comment, &identification, &comment, &codebooks);
    for (ogg_packet* header : {&identification, &comment, &codebooks}) {
      ogg_stream_packetin(&_stream, header);
    }
    // The audio starts on a page of its own, as decoders expect.
    while (ogg_stream_flush(&_stream, &_page)) AppendPage();
  }

  void TakePackets() {
    while (vorbis_analysis_blockout(&_dsp, &_block) == 1) {
      vorbis_analysis(&_block, nullptr);
      vorbis_bitrate_addblock(&_block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&_dsp, &packet) == 1) {
        _packets.push_back(
            {{reinterpret_cast<const char*>(packet.packet), static_cast<std::size_t>(packet.bytes)},
             packet.granulepos});
      }
    }
  }

  // The packets that make up the frames from `start` on, `length` of them. A decoder keeps nothing
  // of its first packet but what it needs for the second, so the stream starts with the packet
  // before the first frame; the first page ends after one packet more, and its position tells how
  // much of that packet's output comes before the start. The last page's position cuts the end.
  void WriteAudio(ogg_int64_t start, ogg_int64_t length) {
    const auto first =
        std::ranges::find_if(_packets, [&](const Packet& packet) { return packet.End > start; });
    const auto primer = first == _packets.begin() ? first : std::prev(first);
    const auto last = std::ranges::find_if(
        first, _packets.end(), [&](const Packet& packet) { return packet.End >= start + length; });
    if (last == _packets.end()) throw std::runtime_error("the sound encoder lost frames");
    ogg_int64_t number = 3;  // after the headers
    for (auto packet = primer; packet <= last; ++packet) {
      ogg_packet out{.packet = reinterpret_cast<unsigned char*>(packet->Bytes.data()),
                     .bytes = static_cast<long>(packet->Bytes.size()),
                     .b_o_s = 0,
                     .e_o_s = packet == last,
                     .granulepos = packet == last ? length : packet->End - start,
                     .packetno = number++};
      ogg_stream_packetin(&_stream, &out);
      if (packet == first) {
        while (ogg_stream_flush(&_stream, &_page)) AppendPage();
      } else {
        while (ogg_stream_pageout(&_stream, &_page)) AppendPage();
      }
    }
    while (ogg_stream_flush(&_stream, &_page)) AppendPage();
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
  std::vector<Packet> _packets;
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

std::string EncodeVorbis(const Audio& audio, bool loops) {
  return VorbisEncoder().Encode(audio, loops);
}

}  // namespace Bake
