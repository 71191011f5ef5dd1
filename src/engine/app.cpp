/*
 * Gives game code access to the options and state of the current runtime, mostly as references
 * into them rather than copies.
 */
#include "engine/app.h"

#include "engine/core/service.h"
#include "engine/runtime_state.h"

namespace Engine::App {

const std::string& Version() { return Current().Options.Version; }
const std::string& DataPath() { return Current().Options.DataPath; }
const std::string& PersistentDataPath() { return Current().Options.PersistentDataPath; }
const Value& Settings() { return Current().Options.Settings; }
const DeviceInfo& Device() { return Current().Options.Device; }
Seconds RenderTime() { return Current().RenderTime; }
Notifications& Events() { return Service<Notifications>(); }

void OpenUrl(const std::string& url) {
  // Without a handler in the options the request is dropped.
  if (Current().Options.OpenUrl) Current().Options.OpenUrl(url);
}

void SetRunInBackground(bool enabled) {
  Current().RunInBackground = enabled;
  // Must follow the assignment, so that the refresh sees the new flag.
  Current().RefreshPause();
}

}  // namespace Engine::App
