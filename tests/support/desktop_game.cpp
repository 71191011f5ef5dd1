/*
 * Runs the real program on a private X server and steers it with xdotool. The members start in the
 * order of their declaration, because the game needs the folder's path and the display number that
 * the server prints. Clicks and the like are each an xdotool process of their own, aimed at the
 * window found at startup.
 */
#include "support/desktop_game.h"

#include <stdexcept>

namespace Testing {

// The server picks a free display, and prints its number once it takes clients.
DesktopGame::DesktopGame()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "600x1000x24", "-nolisten", "tcp",
               "-noreset"}),
      _displayVariable("DISPLAY=:" + _server.ReadLine()),
      _game({ProgramPath("vexmoor"), "--data-dir", _folder.Path(), "--seed", "1", "--size",
             "540x960"},
            {.Environment = {_displayVariable, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                             "LANGUAGE=en"},
             .ReadsLog = true}) {
  if (!_game.WaitForOutput("Build Version"))
    throw std::runtime_error("The game did not start: " + _game.Output());
  // With --sync the search waits until a visible window with exactly this title exists.
  _window = Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Vexmoor$"});
  Xdotool({"windowfocus", "--sync", _window});
}

void DesktopGame::Click(int x, int y) {
  Xdotool({"mousemove", "--window", _window, std::to_string(x), std::to_string(y), "click", "1"});
}

std::string DesktopGame::Xdotool(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  ChildProcess tool(arguments, {.Environment = {_displayVariable}, .ReadsLog = true});
  if (tool.WaitForExit() != 0)
    throw std::runtime_error("xdotool " + arguments[1] + " failed: " + tool.Output());
  // A search can print several window ids, one to a line, and only the first is kept. Without a
  // line break `find` gives npos, which keeps the whole output.
  return tool.Output().substr(0, tool.Output().find('\n'));
}

}  // namespace Testing
