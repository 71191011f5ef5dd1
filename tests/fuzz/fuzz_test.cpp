/*
 * Runs every target over its stored seeds and over a repeatable set of mutations of each. The
 * quick reader gets all of these inputs, while the full launch gets the seed and only its first
 * few mutations.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "fuzz/mutation.h"
#include "fuzz/targets.h"
#include "support/paths.h"

namespace Fuzz {
namespace {

constexpr std::uint32_t s_readingsPerSeed = 500, s_launchesPerSeed = 12;

class FuzzTest : public testing::TestWithParam<std::string> {};

TEST_P(FuzzTest, TheGameBearsTheSeedsAndTheirMutations) {
  const Target& target = FindTarget(GetParam());
  const std::string folder = Testing::SourcePath() + "/tests/fuzz/seeds/" + GetParam();
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    const std::string seed = Engine::Files::Read(file.path());
    SCOPED_TRACE(file.path());
    // The file name carries the expectation: a seed called refusal must be turned away, and any
    // other must be accepted.
    EXPECT_EQ(target.Read(seed), file.path().filename() != "refusal");
    ASSERT_NO_THROW(target.Launch(seed));
    for (std::uint32_t i = 0; i < s_readingsPerSeed; ++i) {
      // The index is the mutation's seed, so the same seed file gives the same inputs on every run
      // and a traced failure can be repeated.
      const std::string input = Mutate(seed, i);
      SCOPED_TRACE(testing::PrintToString(input));
      ASSERT_NO_THROW(target.Read(input));
      if (i < s_launchesPerSeed) ASSERT_NO_THROW(target.Launch(input));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzTest,
                         testing::Values("save_file", "cloud_record", "backend_answer",
                                         "tracking_plan", "deep_link"),
                         [](const auto& reader) { return reader.param; });

}  // namespace
}  // namespace Fuzz
