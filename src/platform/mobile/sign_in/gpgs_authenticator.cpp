/*
 * Turns the callback of the Play Games sign-in into an awaitable task and hands out the server
 * auth code for the backend login.
 */
#include "platform/mobile/sign_in/gpgs_authenticator.h"

#include "engine/prelude.h"
#include "sdk/clients.h"
#include "sdk/sign_in/sign_in_client.h"

namespace Services::GPGS {

GPGSAuthenticator& GPGSAuthenticator::Instance() { return Engine::Service<GPGSAuthenticator>(); }

Task<bool> GPGSAuthenticator::SignIn() {
  // Only success is remembered, so a call after a failure asks again.
  if (_isSignedIn) co_return true;
  // Shared with the callback, which may still write to it after this task is gone.
  const auto state = std::make_shared<AuthState>(AuthState::UNSET);
  Sdk::Clients::Instance().SignIn->Authenticate(
      [state](bool success) { *state = success ? AuthState::SUCCESS : AuthState::FAILED; });
  co_await Until([&] { return *state != AuthState::UNSET; });
  if (*state == AuthState::SUCCESS) _isSignedIn = true;
  co_return _isSignedIn;
}

std::optional<std::string> GPGSAuthenticator::GetServerAuthCode() const {
  std::optional<std::string> code;
  Log::Failures([&] { code = Sdk::Clients::Instance().SignIn->GetServerAuthCode(); });
  return code;
}

}  // namespace Services::GPGS
