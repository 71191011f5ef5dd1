/*
 * Prepares the AudioManager from the player's stored volumes, then registers one AudioSource per
 * configured clip. The sources sit on a child of a node kept across scenes, so they outlast the
 * scene that created them.
 */
#include "components/sound/audio_source_setup.h"

#include "data/user_data_manager.h"

namespace Game::Sound {

void AudioSourceSetup::OnCreate() {
  GetNode().KeepAcrossScenes();
  auto& audio = Quillbay::Utils::Sound::AudioManager::Instance();
  const auto& record = Data::UserDataManager::Instance().GetData();
  audio.ClearSources();
  audio.Initialize(record.MusicVolume, record.SoundFXVolume);
  if (!_config) return;

  Node& container = GetNode().AddChild("$audioSources");
  for (const AudioClipData& clip : _config->AudioClips) {
    auto& source = container.Add<Engine::AudioSource>();
    source.Clip = clip.AudioClip;
    audio.AddAudio(clip.ID, source, clip.Type, false);
  }
}

}  // namespace Game::Sound
