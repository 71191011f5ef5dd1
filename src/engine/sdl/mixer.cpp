#include "engine/sdl/mixer.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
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
  return (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) &&
         Mix_OpenAudioDevice(s_sampleRate, AUDIO_S16SYS, 2, s_bufferSamples, nullptr, 0) == 0;
}

int ToMixerVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}

// Short sounds are kept in memory. A looping one is the music: it is read from its file as it
// plays, and there is one at a time.
class Mixer final : public AudioDevice {
 public:
  ~Mixer() override {
    _sounds.clear();
    Close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Play(Voice voice, const std::string& path, float volume, bool loop) override {
    Stop(voice);
    if (loop) {
      _music = Music{voice, path, volume};
      return StartMusic();
    }
    Mix_Chunk* sound = Open() ? Load(path) : nullptr;
    if (!sound) return;
    const int channel = TakeChannel(voice);
    Mix_Volume(channel, ToMixerVolume(volume));
    Mix_PlayChannel(channel, sound, 0);
  }

  void Stop(Voice voice) override {
    if (IsMusic(voice)) _music.reset();
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
  }

  void SetVolume(Voice voice, float volume) override {
    if (IsMusic(voice)) {
      _music->Volume = volume;
      if (_music->Stream) Mix_VolumeMusic(ToMixerVolume(volume));
    } else if (const auto channel = ChannelOf(voice)) {
      Mix_Volume(*channel, ToMixerVolume(volume));
    }
  }

  [[nodiscard]] bool IsPlaying(Voice voice) const override {
    const auto channel = ChannelOf(voice);
    return IsMusic(voice) || (channel && Mix_Playing(*channel));
  }

  // An open device wakes the process for every buffer, even of silence. Short sounds are cut off.
  void SetPaused(bool paused) override {
    _isPaused = paused;
    _hasFailed = false;
    if (paused) {
      Close();
    } else if (_music) {
      StartMusic();
    }
  }

 private:
  struct Music {
    Voice Owner;
    std::string Path;
    float Volume;
    // In seconds, while the device is closed.
    double Position = 0;
    Sdl::Owned<Mix_Music, Mix_FreeMusic> Stream;
  };

  bool Open() {
    if (_isPaused || _hasFailed) return false;
    if (_isOpen) return true;
    _isOpen = OpenDevice();
    _hasFailed = !_isOpen;
    if (_hasFailed) Log::Info("Playing without sound: {}", SDL_GetError());
    return _isOpen;
  }

  void Close() {
    if (!std::exchange(_isOpen, false)) return;
    if (_music && _music->Stream) {
      _music->Position = std::max(Mix_GetMusicPosition(_music->Stream.get()), 0.);
      _music->Stream.reset();
    }
    _voices.clear();
    Mix_CloseAudio();
  }

  void StartMusic() {
    if (!Open()) return;
    _music->Stream.reset(Mix_LoadMUS(_music->Path.c_str()));
    if (!_music->Stream) return Log::Error("Cannot load {}: {}", _music->Path, SDL_GetError());
    Mix_VolumeMusic(ToMixerVolume(_music->Volume));
    Mix_FadeInMusicPos(_music->Stream.get(), -1, 0, _music->Position);
  }

  [[nodiscard]] bool IsMusic(Voice voice) const { return _music && _music->Owner == voice; }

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

  // The device is opened for the first sound. One that fails is not tried again until a pause ends.
  bool _isOpen = false;
  bool _hasFailed = false;
  bool _isPaused = false;
  std::map<std::string, Sdl::Owned<Mix_Chunk, Mix_FreeChunk>> _sounds;
  std::optional<Music> _music;
  // The voice that last played on each channel.
  std::vector<Voice> _voices;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeMixer() { return std::make_unique<Mixer>(); }

}  // namespace Engine
