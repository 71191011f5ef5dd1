#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/value.h"
#include "engine/host/device_info.h"

// The running program, as game code sees it.
namespace Engine::App {

[[nodiscard]] const std::string& Version();
// The read-only data folder and the player's own, without a trailing slash.
[[nodiscard]] const std::string& DataPath();
[[nodiscard]] const std::string& PersistentDataPath();
// The build's settings: Settings()["PlayFab"]["TitleId"].TextOr("").
[[nodiscard]] const Value& Settings();
[[nodiscard]] const DeviceInfo& Device();

void OpenUrl(const std::string& url);
// While this is off, as it is at first, losing focus pauses the game.
void SetRunInBackground(bool enabled);
// The real time that drawing the last frame took.
[[nodiscard]] std::chrono::duration<float> RenderTime();

struct Notifications {
  Event<bool> OnFocusChanged;
  Event<bool> OnPauseChanged;
  Event<> OnQuit;
};
[[nodiscard]] Notifications& Events();

}  // namespace Engine::App
