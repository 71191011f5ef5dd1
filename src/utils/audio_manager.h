#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/object.h"

namespace Engine {
class AudioSource;
}

namespace Quillbay::Utils::Sound {

// The game's sounds by id, each at the volume of its kind.
class AudioManager {
 public:
  enum class SoundType { MUSIC, SOUND_FX };

  // A text, or a member of an enumeration, which stands for its name.
  struct AudioID {
    std::string_view Name;

    AudioID(const char* name) : Name(name) {}
    AudioID(std::string_view name) : Name(name) {}
    AudioID(const std::string& name) : Name(name) {}
    template <class Enum>
      requires std::is_enum_v<Enum>
    AudioID(Enum member) : Name(Engine::EnumName(member)) {}
  };

  [[nodiscard]] static AudioManager& Instance();

  // The volumes reach each source when it next plays.
  void Initialize(float musicVolume, float soundFXVolume);
  // False when the id is taken and stays as it was.
  bool AddAudio(AudioID soundID, Engine::Ref<Engine::AudioSource> audioSource, SoundType type,
                bool overwrite = false);
  void ClearSources() { _audioDict.clear(); }

  void PlayAudio(AudioID audioID, bool loop = false);
  void PlayRandomAudio(const std::vector<AudioID>& audioIDs);
  [[nodiscard]] bool IsPlaying(AudioID audioID) const;
  void StopAll(std::optional<SoundType> soundType = {});
  void StopMusic() { StopAll(SoundType::MUSIC); }
  void StopSoundFX() { StopAll(SoundType::SOUND_FX); }

  [[nodiscard]] float MusicVolume() const { return _musicVolume; }
  [[nodiscard]] float SoundFXVolume() const { return _soundFXVolume; }
  [[nodiscard]] bool Muted() const { return _muted; }
  [[nodiscard]] float GetAudioSourceVolume(AudioID audioID) const;
  void ChangeMusicVolume(float volume);
  void ChangeSoundFXVolume(float volume);
  // Sets the sources' volume without storing it.
  void ChangeAudioVolume(float volume, std::optional<SoundType> soundType = {});
  void MuteAllSound(bool mute);

 private:
  struct AudioTrackData {
    Engine::Ref<Engine::AudioSource> Source;
    SoundType Type;

    [[nodiscard]] bool IsLive(std::optional<SoundType> ofType) const {
      return Source && (!ofType || Type == ofType);
    }
  };

  [[nodiscard]] const AudioTrackData* Find(AudioID audioID) const;
  [[nodiscard]] float VolumeOf(SoundType type) const;
  void ApplyVolume(SoundType type) { ChangeAudioVolume(VolumeOf(type), type); }

  std::map<std::string, AudioTrackData, std::less<>> _audioDict;
  float _musicVolume = 1;
  float _soundFXVolume = 1;
  bool _muted = false;
};
VX_ENUM(AudioManager::SoundType, MUSIC, SOUND_FX)

}  // namespace Quillbay::Utils::Sound
