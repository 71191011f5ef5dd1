/*
 * Offers one function that fills a component registry, without pulling in the components' own
 * headers.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Components {

void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Components
