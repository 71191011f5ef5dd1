/*
 * Checks how the player's record is loaded, merged with a cloud copy, changed and saved. Launch
 * stands for a fresh start of the game: it relaunches the runtime, installs a cloud held in memory
 * and waits for the load. The tests prepare the file at Path or the cloud copy beforehand, then
 * compare the record in memory, the file and CloudCopy. The folder stays the same between launches
 * within a test, which is how a restart finds what was saved before.
 */
#include "data/user_data_manager.h"

#include <tuple>

#include <gmock/gmock.h>

#include "data/booster_inventory_manager.h"
#include "data/theme_config.h"
#include "data/theme_progress_manager.h"
#include "data/user_resource_change_broadcaster.h"
#include "engine/core/files.h"
#include "platform/platform_main.h"
#include "support/runtime_test.h"
#include "utils/reflection_util.h"

namespace Data {
namespace {

namespace Files = Engine::Files;
using testing::ElementsAre;

// The largest signed 32-bit number, although the balances themselves are unsigned.
constexpr std::uint32_t s_limit = 2'147'483'647;

// It works on the test's own variable, so what was saved can be read directly and outlasts the
// cloud object, which a later launch replaces.
class MemoryCloud : public ICloudSave {
 public:
  explicit MemoryCloud(std::optional<UserData>& copy) : _copy(copy) {}

  Task<std::optional<UserData>> Load() override {
    // The answer comes a frame late, so the load has to wait for it as for a real service.
    co_await NextFrame();
    co_return _copy;
  }
  void Save(const UserData& data, bool) override { _copy = data; }

 private:
  std::optional<UserData>& _copy;
};

class UserDataManagerTest : public Testing::RuntimeTest {
 protected:
  // Called without an argument it also empties the cloud, leaving the local file to decide. The
  // cloud must be installed after the relaunch and before LoadData, which reads it.
  void Launch(std::optional<UserData> cloudCopy = {}) {
    Relaunch();
    Logged.Clear();
    CloudCopy = std::move(cloudCopy);
    Platform::PlatformMain::Install({.PlayerData = std::make_unique<MemoryCloud>(CloudCopy)});
    Await(Manager().LoadData());
  }

  static UserDataManager& Manager() { return UserDataManager::Instance(); }
  static const UserData& Record() { return Manager().GetData(); }
  UserData Stored() const {
    // This reads the file itself and not the manager's memory. It throws if the file holds no
    // usable record.
    return UserData::FromStored(Engine::ParseJson(Files::Read(Path))).value();
  }

  // The path is taken once, when the fixture is made, so a later change of the options does not
  // move it.
  const std::string Path = Options.PersistentDataPath + "/VX-game-data.json";
  std::optional<UserData> CloudCopy;
};

TEST_F(UserDataManagerTest, ANewPlayersRecordHasItsFormatLocallyAndInTheCloud) {
  Launch();
  EXPECT_TRUE(Logged.Has("[LOAD DATA] New user, no data to load."));
  EXPECT_TRUE(Logged.Problems().empty());
  EXPECT_EQ(Record().TrackingId.size(), 36u);

  const std::string expected = fmt::format(
      R"({{"PlayerID":"","SessionCount":1,"SessionWriteCount":1,"FirstLogin":{},"LastLogin":{},)"
      R"("PurchasesMade":0,"Coins":5000,"Stars":0,"_boosters":[{{"Id":"RECALL","Amount":3}},)"
      R"({{"Id":"SHUFFLE","Amount":3}},{{"Id":"UNDO","Amount":3}}],"FTUEState":0,)"
      R"("MusicVolume":1.00,"SoundFXVolume":1.00,"InitalThemeID":"theme1","_themesProgress":[],)"
      R"("TrackingId":"{}"}})",
      Record().FirstLogin, Time::UnixSeconds(), Record().TrackingId);
  EXPECT_EQ(Quillbay::Utils::ReflectionUtil::GetValuesJSON(CloudCopy.value()), expected);
  // The file holds the same values in the engine's own JSON style, so the expected text is parsed
  // and written again before the comparison.
  EXPECT_EQ(Files::Read(Path), Engine::ToJson(Engine::ParseJson(expected)));
}

TEST_F(UserDataManagerTest, SavedChangesSurviveARestartWhichCountsASession) {
  Launch();
  UserData data = Record();
  data.MusicVolume = 0.35f;
  data.ModifyCoins(-100);
  Manager().SetData(data, true, true);
  // The log names only the fields that changed, here 5000 - 100 = 4900 coins and the volume.
  EXPECT_TRUE(Logged.Has(R"({"Coins":4900,"MusicVolume":0.35})"));
  const UserData saved = Record();
  data.Stars = 9;
  // With false as the second argument the nine stars stay out of the file, so the next launch
  // finds the record as it was in `saved`.
  Manager().SetData(data, false, true);

  Clock.Advance(24h);
  Launch();
  EXPECT_EQ(Manager().GetPreviousSessionData(), saved);
  EXPECT_EQ(Record().SessionCount, 2u);
  // The count of writes starts again with each session, and the launch itself makes the first.
  EXPECT_EQ(Record().SessionWriteCount, 1u);
  EXPECT_EQ(Record().LastLogin, Time::UnixSeconds());
}

TEST_F(UserDataManagerTest, TheCopyThatHasSeenMorePlayWins) {
  struct Counts {
    std::uint32_t Purchases, Sessions, Writes;

    UserData Named(std::string name) const {
      return {.PlayerID = std::move(name),
              .SessionCount = Sessions,
              .SessionWriteCount = Writes,
              .PurchasesMade = Purchases};
    }
  };
  // A purchase lets the local copy beat a cloud copy with more sessions, but a purchase in the
  // cloud does not outweigh one more local session. Equal sessions are settled by the writes, 7
  // over 4, and a full tie goes to the cloud.
  const std::tuple<Counts, Counts, std::string> cases[]{
      {{0, 3, 9}, {0, 5, 1}, "cloud"}, {{0, 5, 7}, {0, 5, 4}, "local"},
      {{0, 5, 4}, {0, 5, 7}, "cloud"}, {{0, 5, 4}, {0, 5, 4}, "cloud"},
      {{1, 3, 1}, {0, 5, 1}, "local"}, {{0, 6, 1}, {1, 5, 1}, "local"},
  };
  for (const auto& [local, cloud, winner] : cases) {
    Files::Replace(Path, Engine::ToJson(Engine::ToValue(local.Named("local"))));
    Launch(cloud.Named("cloud"));
    EXPECT_EQ(Stored().PlayerID, winner);
    // Loading counts as a session, hence one more than the winner had. The result is written to
    // both places, so the losing copy is gone.
    EXPECT_EQ(Stored().SessionCount, (winner == "local" ? local : cloud).Sessions + 1);
    EXPECT_EQ(CloudCopy, Stored());
  }
}

TEST_F(UserDataManagerTest, MissingNumbersReadAsZeroAndMissingTextsAsTheDefaults) {
  // The volume is absent and reads as 0, not as a new player's 1. The theme is null and falls back
  // to its default, and the unknown last field does no harm.
  Files::Replace(Path, R"({"Coins":12,"InitalThemeID":null,"FromALaterVersion":1})");
  Launch();
  EXPECT_EQ(Record().Coins, 12u);
  EXPECT_EQ(Record().MusicVolume, 0);
  EXPECT_EQ(Record().InitalThemeID, "theme1");
  EXPECT_EQ(Record().Boosters, BoosterInventoryData::GetDefaultInventory());
}

TEST_F(UserDataManagerTest, AnUnusableFileCountsAsNoneWithAWarning) {
  // Well-formed JSON can be unusable too: a record with no coins, a number written as text, a
  // negative balance or a booster that is no map. Each case starts over with the 5000 coins of a
  // new player.
  for (const char* text :
       {"", "{}", "null", "[1]", "coins", R"({"Coins":12,"Sta)", R"({"Coins":0})",
        R"({"Coins":"12"})", R"({"Coins":-1})", R"({"Coins":12,"_boosters":[7]})"}) {
    SCOPED_TRACE(text);
    Files::Replace(Path, text);
    Launch();
    EXPECT_TRUE(Logged.Has("Could not serialize UserData, data was reset to defaults"));
    EXPECT_EQ(Stored().Coins, 5000u);
  }
  Files::Replace(Path, "damaged");
  // A damaged file does not stand in the way of a good cloud copy.
  Launch(UserData{.Coins = 77});
  EXPECT_EQ(Stored().Coins, 77u);
}

TEST_F(UserDataManagerTest, TheGamePlaysOnWhenItsFolderCannotBeWritten) {
  // A plain file now sits where the new path needs a folder, so nothing can be created below it.
  // The cloud still receives the record.
  Files::Replace(Path, "a file where a folder is needed");
  Options.PersistentDataPath = Path + "/folder";
  Launch();
  EXPECT_TRUE(Logged.Has("Local Data could not be saved"));
  EXPECT_EQ(CloudCopy.value().SessionCount, 1u);
}

TEST_F(UserDataManagerTest, AResetKeepsTheIdentityAndReportsOnlyChangedResources) {
  Launch();
  std::vector<std::string> heard;
  UserResourceChangeBroadcaster::OnResouceChanged().Add(
      this, [&](ResourceChangeType type, bool now) {
        heard.push_back(fmt::format("{} {}", EnumName(type), now ? "now" : "later"));
      });
  UserData data = Record();
  data.ModifyAllBoosters(1);
  data.ModifyStars(4);
  Manager().SetData(data, true, false);
  // The coins did not change and are not reported. "later" reflects the false passed as the last
  // argument.
  EXPECT_THAT(heard, ElementsAre("STARS later", "UNDO later", "RECALL later", "SHUFFLE later"));

  // This brings RECALL from 4 back to 3, the amount a new player has, so the reset does not change
  // it and stays silent about it.
  BoosterInventoryManager::ConsumeBooster(BoosterType::RECALL, true);
  heard.clear();
  Manager().ResetData();
  EXPECT_THAT(heard, ElementsAre("STARS now", "UNDO now", "SHUFFLE now"));
  EXPECT_EQ(Stored().TrackingId, data.TrackingId);
  // The launch, the change, the used booster and the reset make four writes, so the reset does not
  // start the count again.
  EXPECT_EQ(Stored().SessionWriteCount, 4u);
}

TEST_F(UserDataManagerTest, BalancesStopAtBothEnds) {
  UserData data{.Coins = s_limit - 1, .Stars = 40, .Boosters = {{"UNDO", 3}}};
  data.ModifyCoins(s_limit);
  data.ModifyStars(-100);
  data.ModifyAllBoosters(s_limit);
  EXPECT_EQ(data, (UserData{.Coins = s_limit, .Stars = 0, .Boosters = {{"UNDO", s_limit}}}));

  // Added to any stock above zero, this amount would wrap round in 32 bits. The count must come
  // out at the limit, not as a small number.
  BoosterInventoryManager::AddBoosterCount(BoosterType::UNDO, 4'294'967'295, false, true);
  EXPECT_EQ(BoosterInventoryManager::GetBoosterInventoryCount(BoosterType::UNDO), s_limit);
}

TEST_F(UserDataManagerTest, OnlyStockedBoostersGainAnEntry) {
  Launch(UserData{.Boosters = {{"SHUFFLE", 2}}});
  BoosterInventoryManager::AddBoosterCount(BoosterType::CLEAR_BAR, 1, true, true);
  EXPECT_FALSE(BoosterInventoryManager::ConsumeBooster(BoosterType::NONE, true));
  EXPECT_TRUE(BoosterInventoryManager::ConsumeBooster(BoosterType::UNDO, true));
  EXPECT_TRUE(BoosterInventoryManager::ConsumeBooster(BoosterType::SHUFFLE, true));
  // CLEAR_BAR was added but gains no entry, and NONE cannot be used. UNDO had no entry, yet using
  // it succeeds and leaves one that stands at 0 and not below.
  EXPECT_EQ(Stored().Boosters, (std::vector<BoosterInventoryData>{{"SHUFFLE", 1}, {"UNDO", 0}}));
}

TEST_F(UserDataManagerTest, EachThemeKeepsItsBestAndItsLatestScore) {
  Launch();
  for (const auto& [theme, score] : {std::pair{"Theme2", 900u}, {"Theme1", 0u}, {"Theme2", 300u}}) {
    ThemeConfig::SetActiveConfig(std::make_shared<ThemeConfig>(ThemeConfig{.ThemeID = theme}));
    ThemeProgressManager::UpdateActiveThemeHighscore(score);
  }
  // The 300 replaces the latest score of Theme2 but not its best, and a score of 0 is enough to
  // give Theme1 an entry.
  EXPECT_EQ(Stored().ThemesProgress,
            (std::vector<ThemeProgressData>{{"Theme2", 900, 300}, {"Theme1", 0, 0}}));
  EXPECT_EQ(ThemeProgressManager::GetThemeLastScore("Theme2"), 300u);
  // The name is matched with its case, and a theme without an entry reads as 0.
  EXPECT_EQ(ThemeProgressManager::GetThemeHighScore("theme2"), 0u);
}

}  // namespace
}  // namespace Data
