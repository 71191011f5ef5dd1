#pragma once

#include <optional>
#include <random>

#include "drive/driver.h"

namespace Drive {

// A simple player without boosters, who sees the bar, the free tiles and the darkened ones directly
// under them. It goes for the match that takes the fewest taps; with none in reach it adds to the
// picture it has the most of, from the highest layer.
class AutoPlayer {
 public:
  explicit AutoPlayer(Driver& driver, Engine::LongSeconds frame = Driver::s_frame)
      : _driver(driver), _frame(frame) {}

  // From one tap to the next, on average.
  Engine::LongSeconds ThinkingTime{0.25};
  // Each pause is longer or shorter by up to this share.
  double Unevenness = 0;
  // Not the game's generator, whose boards must not depend on the player.
  std::minstd_rand Chance;

  // Nothing while the board takes no input or the bar has no room.
  [[nodiscard]] static std::optional<PlayState::Tile> ChooseTile(const PlayState& state);

  // Taps a tile if it can, and lets the thinking time pass either way. True if it tapped.
  bool PlayMove();
  // Sits through gifts. True when the next board has come; false when it is out of space or
  // could not move for several seconds.
  bool PlayBoard();
  // Plays until it is out of space, and declines the rescue. Gives the index of that last board.
  // Throws if the game stops for any other reason.
  int PlayRun();
  // Throws if the button does not become enabled.
  Engine::Vec2 WaitForButton(std::string_view name);

 private:
  void Wait(Engine::LongSeconds duration);

  Driver& _driver;
  Engine::LongSeconds _frame;
};

}  // namespace Drive
