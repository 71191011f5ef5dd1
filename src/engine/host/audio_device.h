#pragma once

#include <string>

namespace Engine {

// Plays sounds on voices. A voice is any number the caller picks, and holds one sound at a time.
class AudioDevice {
 public:
  using Voice = unsigned;

  virtual ~AudioDevice() = default;

  virtual void Play(Voice voice, const std::string& path, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  [[nodiscard]] virtual bool IsPlaying(Voice voice) const = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace Engine
