/*
 * Declares the module's registration call; a reference needs only the forward declaration.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Services::Analytics {

void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Services::Analytics
