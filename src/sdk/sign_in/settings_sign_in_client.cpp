/*
 * Plays the part of a games account with values from the PlayGames settings, read afresh on each
 * call.
 */
#include "sdk/sign_in/settings_sign_in_client.h"

#include "engine/app.h"

namespace Sdk {
namespace {

std::string Setting(std::string_view name) {
  return Engine::App::Settings()["PlayGames"][name].TextOr("");
}

}  // namespace

void SettingsSignInClient::Authenticate(std::function<void(bool)> onDone) {
  // The auth code alone decides: a display name without one still fails. The answer comes before
  // Authenticate returns.
  onDone(!GetServerAuthCode().empty());
}

std::string SettingsSignInClient::GetServerAuthCode() const { return Setting("ServerAuthCode"); }
std::string SettingsSignInClient::GetUserDisplayName() const { return Setting("DisplayName"); }
std::string SettingsSignInClient::GetUserImageUrl() const { return Setting("ImageUrl"); }

}  // namespace Sdk
