#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "fuzz/mutation.h"
#include "fuzz/targets.h"
#include "support/paths.h"

namespace Fuzz {
namespace {

constexpr std::uint32_t s_mutationsPerSeed = 12;

class FuzzTest : public testing::TestWithParam<std::string> {};

TEST_P(FuzzTest, TheGameBearsTheSeedsAndTheirMutations) {
  const std::string folder = Testing::SourcePath() + "/tests/fuzz/seeds/" + GetParam();
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    const std::string seed = Engine::Files::Read(file.path());
    ASSERT_NO_THROW(Feed(GetParam(), seed)) << file.path();
    for (std::uint32_t i = 0; i < s_mutationsPerSeed; ++i) {
      const std::string input = Mutate(seed, i);
      ASSERT_NO_THROW(Feed(GetParam(), input)) << testing::PrintToString(input);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzTest,
                         testing::Values("save_file", "cloud_record", "backend_answer",
                                         "tracking_plan", "deep_link"),
                         [](const auto& reader) { return reader.param; });

}  // namespace
}  // namespace Fuzz
