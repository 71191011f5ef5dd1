/*
 * Provides the module's registration call, which adds no components.
 */
#include "analytics/register_components.h"

#include "engine/scene/component_registry.h"

namespace Services::Analytics {

void RegisterComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {}

}  // namespace Services::Analytics
