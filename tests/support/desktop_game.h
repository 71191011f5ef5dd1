#pragma once

#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/paths.h"

namespace Testing {

// The `vexmoor` program as a new player starts it, with seed 1 and a window of 540x960, on an X
// server of its own. The constructor returns when the window has the focus.
class DesktopGame {
 public:
  DesktopGame();

  // Its output is the game's log.
  [[nodiscard]] ChildProcess& Process() { return _game; }

  // These throw std::runtime_error if the X server cannot be told. Points are window pixels.
  void Click(int x, int y);
  // There is no window manager to minimise it, but the game is told the same.
  void Hide() { Xdotool({"windowunmap", "--sync", _window}); }

 private:
  std::string Xdotool(std::vector<std::string> arguments) const;

  TempFolder _folder;
  ChildProcess _server;
  std::string _displayVariable;
  ChildProcess _game;
  std::string _window;
};

}  // namespace Testing
