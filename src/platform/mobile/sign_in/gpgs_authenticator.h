#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"

namespace Services::GPGS {

class GPGSAuthenticator : public Engine::Object {
 public:
  enum class AuthState { UNSET, SUCCESS, FAILED };

  [[nodiscard]] static GPGSAuthenticator& Instance();

  // It has no time limit, since the player may be looking at a sign-in dialog.
  Engine::Task<bool> SignIn();
  [[nodiscard]] std::optional<std::string> GetServerAuthCode() const;

 private:
  bool _isSignedIn = false;
};

}  // namespace Services::GPGS
