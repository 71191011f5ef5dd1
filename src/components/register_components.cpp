#include "components/register_components.h"

#include "engine/scene/component_registry.h"

namespace Components {

void RegisterComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {}

}  // namespace Components
