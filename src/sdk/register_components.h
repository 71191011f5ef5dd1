/*
 * Declares the function that adds the SDK's components to a registry.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Sdk {

void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Sdk
