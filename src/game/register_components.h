/*
 * Declares the call that enters the game's components in a registry.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game {

void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Game
