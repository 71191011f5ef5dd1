#include "engine/sdl/mixer.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/sdl/sdl_support.h"

namespace Engine {
namespace {

constexpr int s_sampleRate = 44100;
constexpr int s_bufferSamples = 1024;
// A longer sound is read from its file as it plays, one such at a time.
constexpr std::uintmax_t s_longestLoadedBytes = 2 << 20;

// The system's sound libraries complain at length on standard error when there is no device.
class MutedStandardError {
 public:
  MutedStandardError() {
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(sink, STDERR_FILENO);
    close(sink);
  }
  ~MutedStandardError() {
    dup2(_original, STDERR_FILENO);
    close(_original);
  }

 private:
  int _original = dup(STDERR_FILENO);
};

bool OpenDevice() {
  const MutedStandardError muted;
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         Mix_OpenAudioDevice(s_sampleRate, AUDIO_S16SYS, 2, s_bufferSamples, nullptr, 0) == 0;
}

int ToMixerVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}

bool IsLong(const std::string& path) {
  std::error_code error;
  return std::filesystem::file_size(path, error) > s_longestLoadedBytes && !error;
}

class Mixer final : public AudioDevice {
 public:
  ~Mixer() override {
    if (!_isOpen) return;
    _stream.reset();
    _sounds.clear();
    if (*_isOpen) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Play(Voice voice, const std::string& path, float volume, bool loop) override {
    if (!Open()) return;
    Stop(voice);
    if (!_sounds.contains(path) && IsLong(path)) return Stream(voice, path, volume, loop);
    Mix_Chunk* sound = Load(path);
    if (!sound) return;
    const int channel = TakeChannel(voice);
    Mix_Volume(channel, ToMixerVolume(volume));
    Mix_PlayChannel(channel, sound, loop ? -1 : 0);
    if (_isPaused) Mix_Pause(channel);
  }

  void Stop(Voice voice) override {
    if (IsStreaming(voice)) _stream.reset();
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
  }

  void SetVolume(Voice voice, float volume) override {
    if (IsStreaming(voice)) Mix_VolumeMusic(ToMixerVolume(volume));
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, ToMixerVolume(volume));
  }

  [[nodiscard]] bool IsPlaying(Voice voice) const override {
    if (IsStreaming(voice)) return Mix_PlayingMusic();
    const auto channel = ChannelOf(voice);
    return channel && Mix_Playing(*channel);
  }

  void SetPaused(bool paused) override {
    _isPaused = paused;
    if (!_voices.empty()) (paused ? Mix_Pause : Mix_Resume)(-1);
    if (_stream) (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
  }

 private:
  bool Open() {
    if (!_isOpen) {
      _isOpen = OpenDevice();
      if (!*_isOpen) Log::Info("Playing without sound: {}", SDL_GetError());
    }
    return *_isOpen;
  }

  void Stream(Voice voice, const std::string& path, float volume, bool loop) {
    _stream.reset(Mix_LoadMUS(path.c_str()));
    if (!_stream) return Log::Error("Cannot load {}: {}", path, SDL_GetError());
    _streamVoice = voice;
    Mix_VolumeMusic(ToMixerVolume(volume));
    Mix_PlayMusic(_stream.get(), loop ? -1 : 0);
    if (_isPaused) Mix_PauseMusic();
  }

  [[nodiscard]] bool IsStreaming(Voice voice) const { return _stream && _streamVoice == voice; }

  Mix_Chunk* Load(const std::string& path) {
    const auto [place, isNew] = _sounds.try_emplace(path);
    if (isNew) {
      place->second.reset(Mix_LoadWAV(path.c_str()));
      if (!place->second) Log::Error("Cannot load {}: {}", path, SDL_GetError());
    }
    return place->second.get();
  }

  [[nodiscard]] std::optional<int> ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(_voices, voice);
    if (found == _voices.end()) return std::nullopt;
    return static_cast<int>(found - _voices.begin());
  }

  int TakeChannel(Voice voice) {
    if (const auto own = ChannelOf(voice)) return *own;
    const int count = static_cast<int>(_voices.size());
    int channel = 0;
    while (channel < count && Mix_Playing(channel)) ++channel;
    if (channel == count) _voices.resize(Mix_AllocateChannels(count + 1));
    _voices[channel] = voice;
    return channel;
  }

  // Not known until the first sound.
  std::optional<bool> _isOpen;
  bool _isPaused = false;
  std::map<std::string, Sdl::Owned<Mix_Chunk, Mix_FreeChunk>> _sounds;
  Sdl::Owned<Mix_Music, Mix_FreeMusic> _stream;
  Voice _streamVoice = 0;
  // The voice that last played on each channel.
  std::vector<Voice> _voices;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeMixer() { return std::make_unique<Mixer>(); }

}  // namespace Engine
