/*
 * Plays a clip, given its id, through the shared audio manager.
 */
#pragma once

#include "data/audio_clip_ids.h"
#include "utils/audio_manager.h"

namespace Game {

using Data::AudioClipIDs;

inline void PlaySound(AudioClipIDs id) {
  Quillbay::Utils::Sound::AudioManager::Instance().PlayAudio(id);
}

}  // namespace Game
