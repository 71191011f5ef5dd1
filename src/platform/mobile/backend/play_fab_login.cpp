#include "platform/mobile/backend/play_fab_login.h"

#include "engine/prelude.h"
#include "platform/mobile/backend/backend_call.h"
#include "platform/mobile/backend/play_fab_account_info.h"
#include "sdk/sign_in/sign_in_client.h"

namespace Services::PlayFabGameServices::PlayFabLogin {
namespace {

Task<bool> AwaitLogin(std::string name, Sdk::IBackendClient::Call<> login) {
  const auto deadline = Time::Now() + s_timeOutMs;
  co_await Until([&] { return login.IsDone() || Time::Now() >= deadline; });
  if (!login.IsDone()) {
    Log::Info("Playfab {}() timed out", name);
    co_return false;
  }
  if (const auto result = login.Result(); !result) {
    LogError(result.Error);
    co_return false;
  }
  Log::Info("Playfab {}() success", name);
  co_return true;
}

}  // namespace

bool IsLoggedIn() { return Backend().IsLoggedIn(); }

Task<bool> LoginWithCustomID(std::string customID) {
  if (IsLoggedIn()) co_return true;
  co_return co_await AwaitLogin("LoginWithCustomID", Backend().LoginWithCustomID(customID));
}

Task<bool> LoginWithGPGS(std::optional<std::string> serverAuthCode, LoginOptions options) {
  if (IsLoggedIn()) co_return true;
  const auto login = Backend().LoginWithGooglePlayGamesServices(serverAuthCode);
  if (!co_await AwaitLogin("LoginWithGPGS", login)) co_return false;

  const Sdk::ISignInClient& playGames = *Sdk::Clients::Instance().SignIn;
  if (options.UpdateDisplayName)
    co_await PlayFabAccountInfo::UpdateDisplayName(playGames.GetUserDisplayName());
  if (options.UpdateAvatar)
    co_await PlayFabAccountInfo::UpdateAvatarUrl(playGames.GetUserImageUrl());
  co_return true;
}

}  // namespace Services::PlayFabGameServices::PlayFabLogin
