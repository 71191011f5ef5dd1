/*
 * Describes the game's sounds as data, each clip with its id and type, and declares the component
 * that registers them. The Describe methods expose the config and its entries as fields.
 */
#pragma once

#include "data/audio_clip_ids.h"
#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "utils/audio_manager.h"

namespace Game::Sound {

struct AudioClipData {
  Data::AudioClipIDs ID{};
  Engine::AudioClip AudioClip;
  Quillbay::Utils::Sound::AudioManager::SoundType Type{};

  void Describe(Fields& fields) { VX_FIELDS(fields, ID, AudioClip, Type); }
};

struct AudioClipsConfig {
  std::vector<AudioClipData> AudioClips;

  void Describe(Fields& fields) { VX_FIELDS(fields, AudioClips); }
};

// Fills the AudioManager with the game's sounds, and keeps their sources across scenes.
class AudioSourceSetup : public Component {
 public:
  void Describe(Fields& fields) override { VX_FIELDS(fields, _config); }

 protected:
  void OnCreate() override;

 private:
  // May be unset: the volumes are still applied, but no sounds are added.
  Asset<AudioClipsConfig> _config;
};

}  // namespace Game::Sound
