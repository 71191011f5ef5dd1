/*
 * Creates the default client for each outside service and gives access to one shared set through
 * Instance. Callers see only the interfaces, so assigning another implementation to a member
 * replaces the default and destroys it.
 */
#include "sdk/clients.h"

#include "engine/core/service.h"
#include "sdk/ads/placeholder_ads_client.h"
#include "sdk/attribution/logging_attribution_client.h"
#include "sdk/backend/http_backend_client.h"
#include "sdk/notifications/silent_notifications_client.h"
#include "sdk/sign_in/settings_sign_in_client.h"
#include "sdk/store/test_store_client.h"

namespace Sdk {

Clients::Clients()
    : Backend(std::make_unique<HttpBackendClient>()),
      SignIn(std::make_unique<SettingsSignInClient>()),
      Ads(std::make_unique<PlaceholderAdsClient>()),
      Store(std::make_unique<TestStoreClient>()),
      Attribution(std::make_unique<LoggingAttributionClient>()),
      Notifications(std::make_unique<SilentNotificationsClient>()) {}

// Defined here because deleting through a unique_ptr needs the complete type, and the header only
// forward-declares the interfaces.
Clients::~Clients() = default;

Clients& Clients::Instance() { return Engine::Service<Clients>(); }

}  // namespace Sdk
