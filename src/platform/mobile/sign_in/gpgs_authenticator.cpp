#include "platform/mobile/sign_in/gpgs_authenticator.h"

#include "engine/prelude.h"
#include "sdk/clients.h"
#include "sdk/sign_in/sign_in_client.h"

namespace Services::GPGS {

GPGSAuthenticator& GPGSAuthenticator::Instance() { return Engine::Service<GPGSAuthenticator>(); }

Task<bool> GPGSAuthenticator::SignIn() {
  if (_isSignedIn) co_return true;
  Engine::Signal<bool> answer;
  Sdk::Clients::Instance().SignIn->Authenticate(answer);
  _isSignedIn = co_await answer.Wait();
  co_return _isSignedIn;
}

std::optional<std::string> GPGSAuthenticator::GetServerAuthCode() const {
  std::optional<std::string> code;
  Log::Failures([&] { code = Sdk::Clients::Instance().SignIn->GetServerAuthCode(); });
  return code;
}

}  // namespace Services::GPGS
