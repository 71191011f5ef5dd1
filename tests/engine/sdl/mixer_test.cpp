/*
 * Plays the sounds listed in the main bundle through the mixer and checks that they start without
 * a logged problem.
 */
#include "engine/sdl/mixer.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/content/asset.h"
#include "engine/content/bundle.h"
#include "support/runtime_test.h"

namespace Engine {
namespace {

using testing::IsEmpty;

// A device that plays into nothing, at the pace of a real one.
class MixerTest : public Testing::RuntimeTest {
 protected:
  MixerTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  std::unique_ptr<AudioDevice> Mixer = MakeMixer();
};

TEST_F(MixerTest, PlaysEveryShippedSound) {
  const std::vector<std::string> names = MainBundle().Names("sounds");
  // With no names the loop below would pass without checking anything.
  ASSERT_FALSE(names.empty());
  AudioDevice::Voice voice = 0;
  for (const std::string& name : names) {
    const bool isMusic = name.starts_with("music");
    // A new voice for each sound, so none replaces another. Music is not asked whether it plays;
    // for it only the log counts.
    Mixer->Play(++voice, AudioClip{name}.Path(), 1, isMusic);
    if (!isMusic) EXPECT_TRUE(Mixer->IsPlaying(voice)) << name;
  }
  EXPECT_THAT(Logged.Problems(), IsEmpty());
}

}  // namespace
}  // namespace Engine
