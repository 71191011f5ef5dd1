/*
 * Fills the registry with the component types of each layer in turn, then adds ApplicationStartup,
 * the application's own, under the name by which it can be looked up.
 */
#include "app/register_components.h"

#include "app/application_startup.h"
#include "components/register_components.h"
#include "engine/scene/component_registry.h"
#include "game/register_components.h"
#include "meta/register_components.h"
#include "platform/register_components.h"
#include "sdk/register_components.h"

namespace Vexmoor {

void RegisterComponents(Engine::ComponentRegistry& registry) {
  Sdk::RegisterComponents(registry);
  Components::RegisterComponents(registry);
  Platform::RegisterComponents(registry);
  Meta::RegisterComponents(registry);
  Game::RegisterComponents(registry);
  registry.Add<ApplicationStartup>("ApplicationStartup");
}

}  // namespace Vexmoor
