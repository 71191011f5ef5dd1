/*
 * Runs the command line entry point with a replacement for the game that only records the runtime
 * options, and checks these, the exit code and the text on stderr. Run adds the program name and
 * the data folder to the arguments; ExpectRefusal builds on it for input that must fail.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "support/paths.h"

namespace Vexmoor {
namespace {

class CommandLineTest : public testing::Test {
 protected:
  // Options is only assigned when the launch callback is reached, so after a refusal it still
  // holds its earlier value. Complaint is replaced on each run.
  int Run(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), {"vexmoor", "--data-dir", SaveFolder.c_str()});
    testing::internal::CaptureStderr();
    const int code = RunProgram(
        {.Run = [this](const LaunchOptions& launch) { Options = MakeRuntimeOptions(launch); }},
        static_cast<int>(arguments.size()), arguments.data());
    Complaint = testing::internal::GetCapturedStderr();
    return code;
  }

  void ExpectRefusal(std::vector<const char*> arguments, const std::string& hint) {
    EXPECT_NE(Run(std::move(arguments)), 0) << hint;
    // The pattern must match the whole output, which allows one line only. The hint is part of the
    // regex, so a dot in it matches any character.
    EXPECT_THAT(Complaint, testing::MatchesRegex("\\[error\\] [^\n]*" + hint + "[^\n]*\n"));
  }

  // Declared first, because the two paths below are initialized from it.
  Testing::TempFolder Folder;
  std::string SaveFolder = Folder.Path() + "/new/folder";
  std::string SettingsFile = Folder.Path() + "/settings.json";
  Engine::RuntimeOptions Options;
  std::string Complaint;
};

TEST_F(CommandLineTest, OptionsReachTheRuntimeAndSettingsAreMerged) {
  Engine::Files::Replace(SettingsFile, R"({"PlayFab": {"TitleId": "AB12"}})");
  ASSERT_EQ(Run({"--size", "600x800", "--seed", "42", "--settings", SettingsFile.c_str()}), 0);
  EXPECT_EQ(Options.WindowSize, Engine::Vec2(600, 800));
  EXPECT_EQ(Options.Seed, 42u);
  EXPECT_THAT(Options.PersistentDataPath, testing::EndsWith("/new/folder"));
  // Url is not in the file. It comes from the defaults, which are merged key by key within
  // PlayFab.
  EXPECT_EQ(Engine::ToJson(Options.Settings["PlayFab"]), R"({"TitleId":"AB12","Url":""})");
}

TEST_F(CommandLineTest, ABadOptionGivesOneLineAndAFailure) {
  ExpectRefusal({"--fast"}, "--fast");
  ExpectRefusal({"--size", "big"}, "540x960");
  ExpectRefusal({"--size", "0x960"}, "width");
  ExpectRefusal({"--seed", "-1"}, "--seed");
  ExpectRefusal({"--settings", "/no/such.json"}, "/no/such.json");
}

TEST_F(CommandLineTest, AFolderThatCannotBeMadeIsLoggedAndTheGameStarts) {
  // /dev/null is not a directory, so nothing can be created below it.
  SaveFolder = "/dev/null/folder";
  EXPECT_EQ(Run({}), 0);
  EXPECT_THAT(Complaint, testing::MatchesRegex("\\[warn\\] [^\n]*/dev/null/folder[^\n]*\n"));
  EXPECT_EQ(Options.PersistentDataPath, SaveFolder);
}

// Faults inside the JSON are reported by their dotted path, such as PlayFab.TitleId for a number
// where text belongs. Text that does not parse is reported by file name.
TEST_F(CommandLineTest, ABadSettingsFileGivesOneLineAndAFailure) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"PlayFab\": \n", "settings.json"},
      {"[]", "object"},
      {R"({"PlayFab": "AB12"})", "PlayFab"},
      {R"({"PlayFab": {"TitleId": 12}})", "PlayFab.TitleId"},
      {R"({"Ads": {"Unit": ""}})", "Ads.Unit"},
  };
  for (const auto& [text, hint] : cases) {
    Engine::Files::Replace(SettingsFile, text);
    ExpectRefusal({"--settings", SettingsFile.c_str()}, hint);
  }
}

}  // namespace
}  // namespace Vexmoor
