#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Vexmoor {

// The components of every floor.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Vexmoor
