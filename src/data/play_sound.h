/*
 * Plays the clip with the given id through the shared audio manager.
 */
#pragma once

#include "data/audio_clip_ids.h"
#include "utils/audio_manager.h"

namespace Data {

inline void PlaySound(AudioClipIDs id) {
  Quillbay::Utils::Sound::AudioManager::Instance().PlayAudio(id);
}

}  // namespace Data
