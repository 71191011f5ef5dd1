/*
 * Adds the ad card and the purchase sheet to the engine's component registry, each under its class
 * name.
 */
#include "sdk/register_components.h"

#include "engine/scene/component_registry.h"
#include "sdk/ads/placeholder_ad_card.h"
#include "sdk/store/test_purchase_sheet.h"

namespace Sdk {

void RegisterComponents(Engine::ComponentRegistry& registry) {
  registry.Add<PlaceholderAdCard>("PlaceholderAdCard");
  registry.Add<TestPurchaseSheet>("TestPurchaseSheet");
}

}  // namespace Sdk
