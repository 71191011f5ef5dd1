#include "meta/register_components.h"

#include "engine/scene/component_registry.h"
#include "meta/settings/settings_popup.h"

namespace Meta {

void RegisterComponents(Engine::ComponentRegistry& registry) {
  registry.Add<Popups::SettingsPopup>("SettingsPopup");
}

}  // namespace Meta
