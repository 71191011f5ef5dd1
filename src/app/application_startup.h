#pragma once

#include "engine/scene/component.h"

namespace Vexmoor {

// Every scene has one. In the start-up scene it brings the game up and opens the first scene; in a
// scene that was opened directly it goes to the start-up scene first. See StartupState.
class ApplicationStartup : public Engine::Component {
 protected:
  void OnCreate() override;
  void Start() override;
};

}  // namespace Vexmoor
