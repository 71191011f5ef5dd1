/*
 * Prepares what the engine needs to run this game. MakeRuntimeOptions finds the data, reads the
 * settings, settles the folder for saves and picks the seed; MakeWindowOptions describes the
 * window. StartGame comes last, since it works on services of a runtime that must already exist.
 */
#include "app/launch.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>

#include <unistd.h>

#include "app/register_components.h"
#include "app/settings.h"
#include "components/application/application_scene_names.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"

namespace Vexmoor {
namespace {

namespace fs = std::filesystem;

// The ink colour, darkened.
constexpr Engine::Color s_letterbox{0x19 / 255.f, 0x12 / 255.f, 0x2e / 255.f, 1};

fs::path DataPath() {
  // Goes by the program's own place, not the working directory: /opt/game/bin/vexmoor gives
  // /opt/game/data.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "data";
}

fs::path UsualPersistentPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over, as the XDG rules demand, and HOME decides.
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "vexmoor";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local/share/vexmoor";
  throw std::runtime_error("HOME is not set: name a folder for saved games with --data-dir");
}

// The game can be played without the folder, and every save tries to make it again.
fs::path MakePersistentFolder(const std::string& chosen) {
  // Made absolute so that a later change of working directory cannot move the saves.
  const fs::path folder = chosen.empty() ? UsualPersistentPath() : fs::absolute(chosen);
  std::error_code error;
  fs::create_directories(folder, error);
  // create_directories reports no error for a folder that exists but is read-only. Making a file
  // in it takes both write and search permission.
  if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error = {errno, std::generic_category()};
  if (error) {
    Engine::Log::Warning("Progress cannot be saved in {}: {}", folder.string(), error.message());
  }
  return folder;
}

}  // namespace

Engine::RuntimeOptions MakeRuntimeOptions(const LaunchOptions& options) {
  Engine::RuntimeOptions runtime;
  runtime.Version = VEXMOOR_VERSION;
  runtime.DataPath = DataPath();
  runtime.Settings = ReadSettings(runtime.DataPath + "/settings.json", options.SettingsFile);
  runtime.PersistentDataPath = MakePersistentFolder(options.PersistentDataPath);
  runtime.Device = Engine::ReadDeviceInfo();
  runtime.WindowSize = options.WindowSize.value_or(runtime.WindowSize);
  // Tests whether a seed was given, not its value, so a seed of 0 is kept.
  runtime.Seed = options.Seed ? *options.Seed : std::random_device()();
  return runtime;
}

Engine::WindowOptions MakeWindowOptions(const std::string& dataPath, Engine::Vec2 size) {
  return {.Title = "Vexmoor", .DataPath = dataPath, .Size = size, .Letterbox = s_letterbox};
}

void StartGame() {
  // The registry is filled before the first scene is requested, so that its components are known
  // by then.
  RegisterComponents(Engine::Service<Engine::ComponentRegistry>());
  Engine::Scenes::Load(Components::ApplicationSceneNames::Startup);
}

}  // namespace Vexmoor
