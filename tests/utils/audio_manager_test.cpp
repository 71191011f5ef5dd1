/*
 * Checks how the audio manager treats volumes and ids, with one music source and one effect source
 * registered before each test. Volumes are read back from the sources themselves, which shows what
 * the manager really applied.
 */
#include "utils/audio_manager.h"

#include "data/audio_clip_ids.h"
#include "engine/audio/audio_source.h"
#include "support/runtime_test.h"

namespace Quillbay::Utils::Sound {
namespace {

using enum AudioManager::SoundType;

class AudioManagerTest : public Testing::RuntimeTest {
 protected:
  AudioManagerTest() {
    Audio.AddAudio("MUSIC_LOOP", Music, MUSIC);
    Audio.AddAudio(Data::AudioClipIDs::FX_CLICK, Click, SOUND_FX);
  }

  AudioManager& Audio = AudioManager::Instance();
  Engine::AudioSource& Music = MakeNode().Add<Engine::AudioSource>();
  Engine::AudioSource& Click = MakeNode().Add<Engine::AudioSource>();
};

TEST_F(AudioManagerTest, EachKindKeepsItsVolumeThroughMuting) {
  Audio.ChangeSoundFXVolume(0.3f);
  EXPECT_EQ(Click.Volume(), 0.3f);
  EXPECT_EQ(Music.Volume(), 1);

  Audio.MuteAllSound(true);
  // Muting twice must not store the muted 0 as the volume to restore.
  Audio.MuteAllSound(true);
  Audio.PlayAudio("FX_CLICK");
  // A change made while muted is kept but not applied: 0.6 appears only after unmuting.
  Audio.ChangeMusicVolume(0.6f);
  EXPECT_EQ(Click.Volume(), 0);
  EXPECT_EQ(Music.Volume(), 0);

  Audio.MuteAllSound(false);
  EXPECT_EQ(Click.Volume(), 0.3f);
  EXPECT_EQ(Music.Volume(), 0.6f);
}

TEST_F(AudioManagerTest, AnIdKeepsItsFirstSourceAndAnUnknownOrDeadOneOnlyWarns) {
  Audio.AddAudio("MUSIC_LOOP", Click, MUSIC);
  Audio.PlayAudio(Data::AudioClipIDs::MUSIC_LOOP, true);
  EXPECT_TRUE(Music.Loop);
  EXPECT_FALSE(Click.Loop);

  Click.GetNode().Destroy();
  Step();
  Audio.PlayAudio("FX_CLICK");
  Audio.PlayAudio("FX_TILE_MATCH_6");
  // One for the destroyed source and one for the unknown id; registering MUSIC_LOOP again added
  // none.
  EXPECT_EQ(Logged.Problems().size(), 2u);
  EXPECT_TRUE(
      Logged.Has("could not play audio Id 'FX_TILE_MATCH_6' as it has not been registered."));
}

}  // namespace
}  // namespace Quillbay::Utils::Sound
