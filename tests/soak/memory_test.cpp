/*
 * Plays whole rounds, from the menu through a board and its end back to the menu, and fails if the
 * heap in use grows by 16 KiB or more over the measured rounds. A few rounds go first without
 * being measured.
 */
#include <iostream>

#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include "drive/auto_player.h"
#include "soak/soak_size.h"
#include "support/game_test.h"

namespace Testing {
namespace {

// AddressSanitizer brings its own allocator, so glibc's statistics would miss what it hands out.
long HeapBytesInUse() {
#if __has_feature(address_sanitizer)
  return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
  // Blocks that malloc maps on their own are not part of uordblks, so hblkhd is added.
  const auto heap = mallinfo2();
  return static_cast<long>(heap.uordblks + heap.hblkhd);
#endif
}

class Memory : public GameTest {
 protected:
  static constexpr Engine::LongSeconds s_frame{0.1};

  // Takes long frames, as there is nothing to see.
  void Hurry(const std::string& button, const std::function<bool(const Drive::Snapshot&)>& done) {
    // Looks before it taps, so a button that has already acted is not tapped again.
    WaitFor("the button " + button + " to act", [&] {
      const Drive::Snapshot state = State();
      if (done(state)) return true;
      if (state.CanPress(button)) Driver->Tap(state.FindButton(button)->Position);
      Step(5, s_frame);
      return false;
    });
  }

  void PlayRound() {
    const auto canPress = [](const char* button) {
      return [=](const Drive::Snapshot& state) { return state.CanPress(button); };
    };
    Hurry("Play", [](const auto& state) { return state.Play && state.Play->Input; });
    Drive::AutoPlayer player(*Driver, s_frame);
    for (int move = 0; move < 12; ++move) player.PlayMove();
    Hurry("Shuffle", [](const auto& state) { return !state.Play->Input; });
    Hurry("Coins", canPress("Buy"));
    Hurry("Close", [](const auto& state) { return state.Popups.empty(); });
    Hurry("Settings", canPress("EndGame"));
    Hurry("EndGame", canPress("Home"));
    Hurry("Home", canPress("Play"));
    Step(30, s_frame);
    // A fresh vector gives up the old one's storage, where clear() would keep its capacity and
    // count as growth.
    Logged.Entries = std::vector<LogCapture::Entry>();
  }
};

TEST_F(Memory, StaysFlatOverRoundsOfMenuGameAndGameOver) {
  // Until pools, tables and caches have reached their size.
  constexpr int s_warmUpRounds = 3;
  // 16384 bytes for all measured rounds together, not for each.
  constexpr long s_allowedGrowth = 16 << 10;
  const int rounds = SoakSize("ROUNDS", 5);

  Launch({.Save = R"({"FTUEState":1,"Coins":900000})"});
  for (int round = 0; round < s_warmUpRounds; ++round) PlayRound();
  const long before = HeapBytesInUse();
  for (int round = 0; round < rounds; ++round) PlayRound();
  const long after = HeapBytesInUse();

  std::cout << "Heap bytes in use: " << before << ", and " << after << " after " << rounds
            << " more rounds\n";
  EXPECT_LT(after - before, s_allowedGrowth);
}

}  // namespace
}  // namespace Testing
