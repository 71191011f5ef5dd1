/*
 * Kills a process in the middle of saving, again and again, and checks that the next launch loads
 * a whole record. The forked child saves numbered versions without end and counts the finished
 * ones in memory that it shares with the test. The parent uses that count to time its strike, then
 * relaunches on the same folder and compares the loaded record with the count.
 */
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/user_data_manager.h"
#include "engine/core/files.h"
#include "platform/platform_main.h"
#include "support/runtime_test.h"

namespace Data {
namespace {

using std::chrono::steady_clock;

int KillCount() {
  const char* count = std::getenv("VEXMOOR_KILLS");
  return count ? std::stoi(count) : 25;
}

// Every version has its own length and says its number throughout, so that no mixture passes.
UserData AsVersion(UserData record, std::uint32_t version) {
  // The list length changes with each version: 1 gives 37 entries, 2 gives 74 and 6 gives 222 %
  // 200 = 22.
  record.Coins = record.Stars = version;
  record.ThemesProgress.assign(version * 37 % 200, {"Theme1", version, version});
  return record;
}

class KilledSaveTest : public Testing::RuntimeTest {
 protected:
  using Counter = std::atomic<std::uint32_t>;

  ~KilledSaveTest() override { munmap(&Saved, sizeof Saved); }

  UserData LaunchAndLoad() {
    Relaunch();
    // Cleared after the relaunch, so that the problems checked later come from this load alone.
    Logged.Clear();
    Await(Platform::PlatformMain::StartServices());
    return UserDataManager::Instance().GetData();
  }

  [[noreturn]] void SaveForEver() noexcept {
    // The endless child dies with its parent if the test itself is stopped. As the method is
    // noexcept, an exception ends the child instead of letting it run on into the test.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    auto& manager = UserDataManager::Instance();
    // The counter rises only after SetData has returned, so a kill between the two leaves version
    // Saved + 1 on disk.
    for (;; ++Saved) manager.SetData(AsVersion(manager.GetData(), Saved + 1), true, true);
  }

  // Times one save, and strikes that far into the next few, however fast the disk is.
  void KillWhileSaving(double saves) {
    const std::uint32_t before = Saved;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForEver();

    // The limit keeps a child that never saves from hanging the test; the last assertion then
    // fails.
    const auto giveUp = steady_clock::now() + 30s;
    const auto timeOf = [&](std::uint32_t version) {
      while (Saved < version && steady_clock::now() < giveUp) std::this_thread::yield();
      return steady_clock::now();
    };
    const auto first = timeOf(before + 1), second = timeOf(before + 2);
    // If the two saves end at 10 and 14 ms and `saves` is 1.5, the strike falls at 14 + 4 * 1.5 =
    // 20 ms.
    const auto moment = std::min<steady_clock::time_point>(
        giveUp, second + duration_cast<steady_clock::duration>((second - first) * saves));
    while (steady_clock::now() < moment) std::this_thread::yield();
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_GE(Saved, before + 2);
  }

  // The last version whose save has returned, shared with the child.
  Counter& Saved = *new (mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE,
                              MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Counter(0);
};

TEST_F(KilledSaveTest, TheRecordIsAlwaysTheOldOrTheNewOne) {
  const UserData first = LaunchAndLoad();
  std::mt19937 chance(1);
  int midWrite = 0;
  for (int kill = 0; kill < KillCount(); ++kill) {
    // The seed is fixed, so the fractions repeat from run to run. They range from 0 to 2.999
    // saves.
    ASSERT_NO_FATAL_FAILURE(KillWhileSaving(static_cast<double>(chance() % 3000) / 1000));
    // A temporary file left behind shows that the kill hit a write. It is looked for before the
    // next launch, which saves again, and is only counted, not required.
    midWrite += Engine::Files::Exists(Folder.Path() + "/VX-game-data.json.tmp");

    const UserData loaded = LaunchAndLoad();
    ASSERT_TRUE(Logged.Problems().empty());
    ASSERT_TRUE(loaded.Coins == Saved || loaded.Coins == Saved + 1) << loaded.ToString();
    // The record is rebuilt from its own coin count, so a part taken from another version would
    // differ.
    ASSERT_TRUE(loaded == AsVersion(loaded, loaded.Coins)) << loaded.ToString();
    ASSERT_EQ(loaded.TrackingId, first.TrackingId);
  }
  RecordProperty("KillsInMidWrite", midWrite);
}

}  // namespace
}  // namespace Data
