/*
 * Passes playback on to the audio device in the options, with the component's handle slot telling
 * the sources apart. Without a device the calls do nothing and IsPlaying is false.
 */
#include "engine/audio/audio_source.h"

#include "engine/app.h"
#include "engine/content/asset.h"
#include "engine/content/bundle.h"
#include "engine/host/audio_device.h"
#include "engine/runtime_state.h"

namespace Engine {
namespace {

AudioDevice* Device() { return Current().Options.Audio; }

}  // namespace

std::string AudioClip::Path() const { return App::DataPath() + "/Sounds/" + Name + ".ogg"; }

void Codec<AudioClip>::Read(const Value& value, AudioClip& clip, const ReadContext&) {
  clip.Name = value.AsText();
  // The document is looked up just to prove that the name exists; its content is not used.
  if (!MainBundle().Document("sounds", clip.Name))
    throw DataError("unknown sound '" + clip.Name + "'");
}

void AudioSource::Play() {
  if (Device()) Device()->Play(GetHandle().Slot, Clip.Path(), _volume, Loop);
}

void AudioSource::Stop() {
  if (Device()) Device()->Stop(GetHandle().Slot);
}

bool AudioSource::IsPlaying() const { return Device() && Device()->IsPlaying(GetHandle().Slot); }

void AudioSource::SetVolume(float volume) {
  // Kept even without a device, since Play passes it on.
  _volume = volume;
  if (Device()) Device()->SetVolume(GetHandle().Slot, volume);
}

}  // namespace Engine
