/*
 * Starts the game for a player: RunProgram reads the command line and calls Play, which joins
 * window, mixer and clock to a runtime and runs the main loop.
 */
#include "app/command_line.h"
#include "engine/host/clock.h"
#include "engine/sdl/main_loop.h"
#include "engine/sdl/mixer.h"

namespace {

void Play(const Vexmoor::LaunchOptions& launch) {
  Engine::RuntimeOptions options = Vexmoor::MakeRuntimeOptions(launch);

  Engine::WindowOptions windowOptions =
      Vexmoor::MakeWindowOptions(options.DataPath, options.WindowSize);
  windowOptions.FitDesktop = !launch.WindowSize;
  Engine::Window window(windowOptions);
  const auto mixer = Engine::MakeMixer();
  const Engine::SystemClock clock;

  // The window's real measure replaces the requested size.
  options.WindowSize = window.PixelSize();
  options.Device.Dpi = window.Dpi();
  options.Device.MaxTextureSize = window.MaxTextureSize();
  // The runtime gets pointers to these locals, so they are declared before it and destroyed after
  // it.
  options.Clock = &clock;
  options.Renderer = &window.GetRenderer();
  options.Audio = mixer.get();
  options.OpenUrl = Engine::OpenInBrowser;

  Engine::Runtime runtime(std::move(options));
  Vexmoor::StartGame();
  Engine::RunMainLoop(window, runtime);
}

}  // namespace

int main(int argc, char** argv) {
  return Vexmoor::RunProgram({.Description = "Vexmoor, a tile-matching puzzle game", .Run = Play},
                             argc, argv);
}
