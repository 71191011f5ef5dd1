#pragma once

#include "sdk/sign_in/sign_in_client.h"

namespace Sdk {

// Refuses, unless the settings give it an identity.
class SettingsSignInClient : public ISignInClient {
 public:
  void Authenticate(std::function<void(bool)> onDone) override;
  [[nodiscard]] std::string GetServerAuthCode() const override;
  [[nodiscard]] std::string GetUserDisplayName() const override;
  [[nodiscard]] std::string GetUserImageUrl() const override;
};

}  // namespace Sdk
