#include "utils/audio_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "utils/list_util.h"

namespace Quillbay::Utils::Sound {

AudioManager& AudioManager::Instance() { return Engine::Service<AudioManager>(); }

void AudioManager::Initialize(float musicVolume, float soundFXVolume) {
  _musicVolume = musicVolume;
  _soundFXVolume = soundFXVolume;
}

bool AudioManager::AddAudio(AudioID soundID, Engine::Ref<Engine::AudioSource> audioSource,
                            SoundType type, bool overwrite) {
  if (Find(soundID) && !overwrite) return false;
  _audioDict[std::string(soundID.Name)] = {audioSource, type};
  return true;
}

void AudioManager::PlayAudio(AudioID audioID, bool loop) {
  const AudioTrackData* track = Find(audioID);
  if (!track) {
    return Engine::Log::Warning(
        "AudioManager could not play audio Id '{}' as it has not been registered.", audioID.Name);
  }
  try {
    track->Source->Loop = loop;
    track->Source->SetVolume(VolumeOf(track->Type));
    track->Source->Play();
  } catch (const std::exception& failure) {
    Engine::Log::Warning("{}", failure.what());
  }
}

void AudioManager::PlayRandomAudio(const std::vector<AudioID>& audioIDs) {
  if (!audioIDs.empty()) PlayAudio(audioIDs[ListUtil::GetRandomIndex(audioIDs)]);
}

bool AudioManager::IsPlaying(AudioID audioID) const {
  const AudioTrackData* track = Find(audioID);
  return track && track->Source && track->Source->IsPlaying();
}

void AudioManager::StopAll(std::optional<SoundType> soundType) {
  for (const auto& [id, track] : _audioDict) {
    if (track.IsLive(soundType)) track.Source->Stop();
  }
}

float AudioManager::GetAudioSourceVolume(AudioID audioID) const {
  const AudioTrackData* track = Find(audioID);
  return track ? VolumeOf(track->Type) : 0;
}

void AudioManager::ChangeMusicVolume(float volume) {
  _musicVolume = volume;
  ApplyVolume(SoundType::MUSIC);
}

void AudioManager::ChangeSoundFXVolume(float volume) {
  _soundFXVolume = volume;
  ApplyVolume(SoundType::SOUND_FX);
}

void AudioManager::ChangeAudioVolume(float volume, std::optional<SoundType> soundType) {
  for (const auto& [id, track] : _audioDict) {
    if (track.IsLive(soundType)) track.Source->SetVolume(volume);
  }
}

void AudioManager::MuteAllSound(bool mute) {
  if (std::exchange(_muted, mute) == mute) return;
  ApplyVolume(SoundType::MUSIC);
  ApplyVolume(SoundType::SOUND_FX);
}

const AudioManager::AudioTrackData* AudioManager::Find(AudioID audioID) const {
  const auto found = _audioDict.find(audioID.Name);
  return found == _audioDict.end() ? nullptr : &found->second;
}

float AudioManager::VolumeOf(SoundType type) const {
  if (_muted) return 0;
  // The volumes come from a stored record, which may hold any number.
  return std::clamp(type == SoundType::MUSIC ? _musicVolume : _soundFXVolume, 0.f, 1.f);
}

}  // namespace Quillbay::Utils::Sound
