#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/runtime.h"
#include "engine/sdl/window.h"

// How the game is started, be it by the player, the driver or a test.
namespace Vexmoor {

struct LaunchOptions {
  // Empty for the user's usual one.
  std::string PersistentDataPath;
  // Overrides the build's settings.
  std::string SettingsFile;
  std::optional<Engine::Vec2> WindowSize;
  // Random unless given.
  std::optional<std::uint64_t> Seed;
};

// Everything but the clock and the back ends. Throws, with a line for the user, for a folder or a
// settings file that cannot be used.
[[nodiscard]] Engine::RuntimeOptions MakeRuntimeOptions(const LaunchOptions& options);
[[nodiscard]] Engine::WindowOptions MakeWindowOptions(const std::string& dataPath,
                                                      Engine::Vec2 size);

// Makes the current runtime, which is still empty, run this game.
void StartGame();

}  // namespace Vexmoor
