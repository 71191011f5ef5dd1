#include "game/register_components.h"

#include "engine/scene/component_registry.h"

namespace Game {

void RegisterComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {}

}  // namespace Game
