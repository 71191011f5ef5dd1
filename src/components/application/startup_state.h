#pragma once

#include <optional>
#include <string>

#include "engine/core/service.h"

namespace Components {

// How far this process has come. Only ApplicationStartup writes it.
struct StartupState {
  [[nodiscard]] static StartupState& Instance() { return Engine::Service<StartupState>(); }

  // The engine has been set up.
  bool Awoken = false;
  // The start-up sequence has begun.
  bool Started = false;
  // The alias of the scene that the process was started in, if that was not the start-up scene.
  std::optional<std::string> FirstSceneOverride;
};

}  // namespace Components
