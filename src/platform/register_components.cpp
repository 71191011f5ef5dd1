/*
 * Makes AdjustWrapper known to the engine's component registry under the name "AdjustWrapper".
 */
#include "platform/register_components.h"

#include "engine/scene/component_registry.h"
#include "platform/mobile/attribution/adjust_wrapper.h"

namespace Platform {

void RegisterComponents(Engine::ComponentRegistry& registry) {
  registry.Add<Services::AdjustTracking::AdjustWrapper>("AdjustWrapper");
}

}  // namespace Platform
