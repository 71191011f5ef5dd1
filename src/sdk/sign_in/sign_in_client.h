#pragma once

#include <functional>
#include <string>

namespace Sdk {

// The device's games account.
class ISignInClient {
 public:
  virtual ~ISignInClient() = default;

  // Signs the local user in and asks for a server auth code. It may answer before it returns.
  virtual void Authenticate(std::function<void(bool success)> onDone) = 0;

  // These are the signed-in user's. The code is a secret, and asking for it may throw.
  [[nodiscard]] virtual std::string GetServerAuthCode() const = 0;
  [[nodiscard]] virtual std::string GetUserDisplayName() const = 0;
  [[nodiscard]] virtual std::string GetUserImageUrl() const = 0;
};

}  // namespace Sdk
