/*
 * Declares the platform's component registration; a forward declaration of the registry suffices.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Platform {

void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Platform
