#pragma once

#include <optional>

#include "drive/driver.h"

namespace Drive {

// A simple player without boosters, who sees only the free tiles and the bar. It completes a run
// when it can, and otherwise takes the picture it has the most of.
class AutoPlayer {
 public:
  explicit AutoPlayer(Driver& driver, Engine::LongSeconds frame = Driver::s_frame)
      : _driver(driver), _frame(frame) {}

  // Between two taps.
  Engine::LongSeconds ThinkingTime{0.25};

  // Nothing while the board takes no input or the bar has no room.
  [[nodiscard]] static std::optional<PlayState::Tile> ChooseTile(const PlayState& state);

  // Taps a tile if it can, and lets the thinking time pass either way. True if it tapped.
  bool PlayMove();
  // True when the next board has come; false when it could not move for several seconds.
  bool PlayBoard();

 private:
  Driver& _driver;
  Engine::LongSeconds _frame;
};

}  // namespace Drive
