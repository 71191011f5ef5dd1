#include "platform/register_components.h"

#include "engine/scene/component_registry.h"

namespace Platform {

void RegisterComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {}

}  // namespace Platform
