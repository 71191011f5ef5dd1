#include "meta/register_components.h"

#include "engine/scene/component_registry.h"

namespace Meta {

void RegisterComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {}

}  // namespace Meta
