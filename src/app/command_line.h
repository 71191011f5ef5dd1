#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/launch.h"

namespace Vexmoor {

// A program that runs the game: it takes the launch options, and any flags of its own.
struct Program {
  struct Flag {
    std::string Name;
    std::string Help;
    bool* IsGiven;
  };

  std::string Description;
  std::vector<Flag> Flags;
  std::function<void(const LaunchOptions&)> Run;
};

// Gives the exit code. A bad option, or an exception from Run, is reported in one line.
[[nodiscard]] int RunProgram(const Program& program, int argc, const char* const* argv);

// Throws std::invalid_argument unless both are whole numbers that a window can measure.
[[nodiscard]] Engine::Vec2 ParseWindowSize(std::string_view width, std::string_view height);

}  // namespace Vexmoor
