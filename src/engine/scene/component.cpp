/*
 * Derives whether a component runs from its own flags and its node's visibility, and calls a hook
 * only when that changes.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/world.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  RefreshRunning();
}

void Component::RefreshRunning() {
  // _created holds OnShow back until OnCreate has been called.
  const bool running = _created && _enabled && _node->IsShown();
  if (std::exchange(_running, running) == running) return;
  if (running && !_started) Service<World>().QueueStart(*this);
  Log::Failures([&] { running ? OnShow() : OnHide(); });
}

}  // namespace Engine
