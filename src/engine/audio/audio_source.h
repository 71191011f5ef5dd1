#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/scene/component.h"

namespace Engine {

// Sounds/<Name>.ogg in the data folder. As a field it is that name, and the content must have such
// a sound. One whose file has been lost or damaged since is silent.
struct AudioClip {
  std::string Name;

  [[nodiscard]] std::string Path() const;
};

template <>
struct Codec<AudioClip> {
  static void Read(const Value& value, AudioClip& clip, const ReadContext&);
};

class AudioSource final : public Component {
 public:
  AudioClip Clip;
  bool Loop = false;

  // From the start, also if it is playing.
  void Play();
  void Stop();
  [[nodiscard]] bool IsPlaying() const;
  [[nodiscard]] float Volume() const { return _volume; }
  void SetVolume(float volume);

 protected:
  void OnDestroy() override { Stop(); }

 private:
  float _volume = 1;
};

}  // namespace Engine
