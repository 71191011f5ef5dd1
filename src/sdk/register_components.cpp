#include "sdk/register_components.h"

#include "engine/scene/component_registry.h"

namespace Sdk {

void RegisterComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {}

}  // namespace Sdk
