#pragma once

#include <memory>

namespace Sdk {

class IAdsClient;
class IAttributionClient;
class IBackendClient;
class INotificationsClient;
class ISignInClient;
class IStoreClient;

// The clients of the outside services. They start as the desktop versions; a port or a test puts
// its own in their place before the first scene runs.
struct Clients {
  Clients();
  ~Clients();

  [[nodiscard]] static Clients& Instance();

  std::unique_ptr<IBackendClient> Backend;
  std::unique_ptr<ISignInClient> SignIn;
  std::unique_ptr<IAdsClient> Ads;
  std::unique_ptr<IStoreClient> Store;
  std::unique_ptr<IAttributionClient> Attribution;
  std::unique_ptr<INotificationsClient> Notifications;
};

}  // namespace Sdk
