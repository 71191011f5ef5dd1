/*
 * Offers one event for the changes in the application's state, so that a listener subscribes once
 * and tells them apart by value.
 */
#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/event.h"

namespace Components {

class ApplicationStateBroadcaster : public Engine::Object {
 public:
  enum class ApplicationState { ON_QUIT, ON_FOCUSSED, ON_BLURRED, ON_PAUSED, ON_RESUMED };

  ApplicationStateBroadcaster();
  [[nodiscard]] static ApplicationStateBroadcaster& Instance();

  Engine::Event<ApplicationState> OnApplicationStateChange;
};
// Repeats the enum's values, so a new state has to go into both.
VX_ENUM(ApplicationStateBroadcaster::ApplicationState, ON_QUIT, ON_FOCUSSED, ON_BLURRED, ON_PAUSED,
        ON_RESUMED)

}  // namespace Components
