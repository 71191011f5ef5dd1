/*
 * Checks the paths by which data enters and leaves the engine: records to and from JSON, bundles,
 * file replacement and the seeded random generator. Bad content has to surface as a DataError and
 * failed file access as a std::system_error, so that callers can tell them apart.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/content/bundle.h"
#include "engine/core/files.h"
#include "support/runtime_test.h"

namespace {

using Engine::DataError;
using Engine::FromValue;
using Engine::ParseJson;

struct Record {
  std::uint32_t Count = 7;
  float Volume = 0.3f;
  std::optional<std::string> Name;
  std::vector<Ease> Curves;

  // The one list of fields serves writing and reading alike; its order is the order in the JSON.
  void Describe(Fields& fields) { VX_FIELDS(fields, Count, Volume, Name, Curves); }
};

TEST(FieldsTest, OneDescriptionWritesAndReadsARecord) {
  const std::string text =
      Engine::ToJson(Engine::ToValue(Record{.Name = "a\"b", .Curves = {Ease::OutBack}}));
  EXPECT_EQ(text, R"({"Count":7,"Volume":0.3,"Name":"a\"b","Curves":["OutBack"]})");
  EXPECT_EQ(Engine::ToJson(Engine::ToValue(FromValue<Record>(ParseJson(text)))), text);
  // A field that is absent keeps its default of 7, and an unknown one is ignored.
  EXPECT_EQ(FromValue<Record>(ParseJson(R"({"Other":1})")).Count, 7u);
}

TEST(FieldsTest, BadInputIsADataError) {
  // 4294967296 is one more than a 32-bit count can hold, 1e60 is too large for a float and 1e999
  // even for a double. The 100000 open brackets must be refused by an error, not by running out of
  // stack.
  for (const std::string& text :
       std::vector<std::string>{"", "{", "[]", R"({"Count":-1})", R"({"Count":4294967296})",
                                R"({"Count":"1"})", R"({"Volume":1e60})", R"({"Volume":1e999})",
                                R"({"Curves":["Wobbly"]})", std::string(100000, '[')}) {
    EXPECT_THROW((void)FromValue<Record>(ParseJson(text)), DataError) << text.substr(0, 30);
  }
}

using EngineDataTest = Testing::RuntimeTest;

TEST_F(EngineDataTest, ADamagedBundleIsADataError) {
  const std::string bytes = Engine::Files::Read(Testing::DataPath() + "/Main.bundle");
  for (const std::string& damaged :
       {std::string(), bytes.substr(0, bytes.size() / 2), std::string(5000, '\x9b'),
        std::string(1'000'000, '\x7f'), std::string("\x01")}) {
    EXPECT_THROW((void)Engine::Bundle::FromBytes(damaged), DataError);
  }
}

TEST_F(EngineDataTest, AFailedReplaceLeavesTheOldFile) {
  const std::string path = Folder.Path() + "/new/file";
  Engine::Files::Replace(path, "old");
  // Replace writes to the .tmp name first. Linked to /dev/full, which refuses writes for lack of
  // space, it fails before the real file is touched.
  std::filesystem::create_symlink("/dev/full", path + ".tmp");
  EXPECT_THROW(Engine::Files::Replace(path, "new"), std::system_error);
  EXPECT_EQ(Engine::Files::Read(path), "old");
  // The file holds three bytes, one more than the limit given here.
  EXPECT_THROW((void)Engine::Files::Read(path, 2), std::system_error);
}

// Seeded boards depend on this very sequence.
TEST_F(EngineDataTest, TheGeneratorIsFixedAndGuidsDoNotDrawFromIt) {
  Random::Seed(0);
  EXPECT_EQ(Random::Int(0, 1 << 16), 0xe220);
  // Drawn between two numbers of the seeded sequence: had the GUID used the same generator, the
  // next number would be a different one.
  EXPECT_THAT(Random::NewGuid(),
              testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_EQ(Random::Int(0, 1 << 16), 0x6e78);
}

}  // namespace
