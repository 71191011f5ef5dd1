/*
 * Turns the engine's separate quit, focus and pause events into a single event that carries a
 * state. The constructor subscribes to them, so nothing is passed on until the service object has
 * been made.
 */
#include "components/application/application_state_broadcaster.h"

#include "engine/app.h"
#include "engine/core/service.h"

namespace Components {

ApplicationStateBroadcaster::ApplicationStateBroadcaster() {
  using enum ApplicationState;
  auto& app = Engine::App::Events();
  app.OnQuit.Add(this, [this] { OnApplicationStateChange.Raise(ON_QUIT); });
  app.OnFocusChanged.Add(this, [this](bool focused) {
    OnApplicationStateChange.Raise(focused ? ON_FOCUSSED : ON_BLURRED);
  });
  app.OnPauseChanged.Add(this, [this](bool paused) {
    OnApplicationStateChange.Raise(paused ? ON_PAUSED : ON_RESUMED);
  });
}

ApplicationStateBroadcaster& ApplicationStateBroadcaster::Instance() {
  return Engine::Service<ApplicationStateBroadcaster>();
}

}  // namespace Components
