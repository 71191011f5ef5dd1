/*
 * Declares the one call that enters these components in a registry.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Meta {

void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Meta
