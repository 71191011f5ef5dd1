#pragma once

#include <cstdint>
#include <string>

namespace Balance {

struct Pace {
  double SecondsPerTap = 1;
  int FramesPerSecond = 30;
};

// Plain numbers, since it travels between processes.
struct RunResult {
  int BoardsCleared = 0;
  int Score = 0;
  int Seconds = 0;
  int Gifts = 0;
  // What the player's record gained, from the gifts and at the game over.
  int Coins = 0;
  int Stars = 0;
  int Boosters = 0;
  // The theme's own price, which only the running game can tell.
  int StarsToUnlock = 0;
};

// Launches the game for a player who has just finished the tutorial, and plays one run up to the
// rewards of the game over. Throws if the game gets stuck or logs an error.
[[nodiscard]] RunResult PlayRun(const std::string& themeId, std::uint32_t seed, Pace pace);

}  // namespace Balance
