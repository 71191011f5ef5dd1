#pragma once

#include "components/register_components.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "support/runtime_test.h"

namespace Testing {

// An empty canvas, and the kit's components and templates to put on it.
class KitTest : public RuntimeTest {
 protected:
  KitTest() {
    Components::RegisterComponents(Engine::Service<Engine::ComponentRegistry>());
    Canvas = Prefab::Load("ScreenCanvas").Instantiate();
  }

  template <class T>
  Ref<T> Make(std::string_view templateName) {
    return Prefab::Load(templateName).InstantiateAs<T>(*Canvas);
  }
  // No sound is registered here, so each one that is played leaves a warning.
  [[nodiscard]] int TimesPlayed(const std::string& sound) const {
    return Logged.Count("audio Id '" + sound + "'");
  }

  Ref<Node> Canvas;
};

}  // namespace Testing
