/*
 * Tests saving and loading a record as a JSON file. The fixture knows the path that LocalStorage
 * writes to, so the tests can read, link or damage the file behind its back.
 */
#include "utils/storage/local_storage.h"

#include <filesystem>

#include "engine/core/files.h"
#include "support/runtime_test.h"

namespace Quillbay::Utils::Storage {
namespace {

namespace Files = Engine::Files;

struct Record {
  std::string Name = "nobody";
  std::vector<int> Ids;

  void Describe(Fields& fields) { VX_FIELDS(fields, Name, Ids); }
  bool operator==(const Record&) const = default;
};

class LocalStorageTest : public Testing::RuntimeTest {
 protected:
  const LocalStorage Storage{"record"};
  const std::string Path = Options.PersistentDataPath + "/record.json";
};

TEST_F(LocalStorageTest, ASaveReplacesTheFileWithoutWritingIntoIt) {
  Storage.SaveData(Record{"old", {1}});
  // The link is a second name for the old file; a save that wrote into the file would change both.
  std::filesystem::create_hard_link(Path, Path + ".before");
  const Record record{"a \"new\" one", {2, 3}};
  Storage.SaveData(record);

  EXPECT_EQ(Files::Read(Path + ".before"), R"({"Name":"old","Ids":[1]})");
  EXPECT_EQ(Storage.LoadData<Record>(), record);
}

TEST_F(LocalStorageTest, AMissingOrDamagedFileWarnsAndStaysAsItIs) {
  EXPECT_FALSE(Storage.LoadData<Record>());
  EXPECT_FALSE(Storage.HasDataFile());
  EXPECT_EQ(Logged.Count("Could not load Local Data"), 1);

  // Empty, cut short, a list for an object, text for a list, and a number too big for int.
  for (const char* text : {"", R"({"Name":"cut)", "[]", R"({"Ids":"1"})", R"({"Ids":[1e30]})"}) {
    // Cleared so that the count of 1 holds for each text.
    Logged.Clear();
    Files::Replace(Path, text);
    EXPECT_FALSE(Storage.LoadData<Record>()) << text;
    EXPECT_EQ(Logged.Count("Could not load Local Data"), 1);
    EXPECT_EQ(Files::Read(Path), text);
  }
}

}  // namespace
}  // namespace Quillbay::Utils::Storage
