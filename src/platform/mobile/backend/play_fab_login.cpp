/*
 * Signs the player in to the backend, with the answer and a time-out racing over one shared
 * status. AwaitLogin starts HearAnswer and CheckTimeOut without awaiting either, then waits until
 * one of them moves the status away from PENDING. LoginWithGPGS can afterwards copy the Play Games
 * name and picture to the account.
 */
#include "platform/mobile/backend/play_fab_login.h"

#include <functional>
#include <memory>

#include "engine/prelude.h"
#include "platform/mobile/backend/backend_call.h"
#include "platform/mobile/backend/play_fab_account_info.h"
#include "sdk/sign_in/sign_in_client.h"

namespace Services::PlayFabGameServices::PlayFabLogin {
namespace {

// The answer and the time-out race for it, and the loser outlives the login.
using SharedStatus = std::shared_ptr<RequestStatus>;

// Nothing cancels the delay when the answer comes first, so onTimeOut runs regardless and has to
// check the status itself.
Task<> CheckTimeOut(std::chrono::milliseconds limit, std::function<void()> onTimeOut) {
  co_await Delay(limit);
  onTimeOut();
}

Task<> HearAnswer(std::string name, Sdk::IBackendClient::Call<> login, SharedStatus status) {
  // An answer after 6s finds TIMED_OUT: a success is then ignored, while a failure is still logged
  // and stored as FAILED. AwaitLogin gives false either way.
  if (const auto result = co_await login; !result) {
    *status = RequestStatus::FAILED;
    LogError(result.Error);
  } else if (*status == RequestStatus::PENDING) {
    *status = RequestStatus::SUCCESS;
    Log::Info("Playfab {}() success", name);
  }
}

Task<bool> AwaitLogin(std::string name, Sdk::IBackendClient::Call<> login) {
  const auto status = std::make_shared<RequestStatus>(RequestStatus::PENDING);
  HearAnswer(name, login, status);
  CheckTimeOut(s_timeOutMs, [name, status] {
    if (*status != RequestStatus::PENDING) return;
    *status = RequestStatus::TIMED_OUT;
    Log::Info("Playfab {}() timed out", name);
    // Or a late answer would sign in a session that went on without an account.
    Backend().GiveUpLogins();
  });
  co_await Until([&] { return *status != RequestStatus::PENDING; });
  co_return *status == RequestStatus::SUCCESS;
}

}  // namespace

bool IsLoggedIn() { return Backend().IsLoggedIn(); }

std::optional<std::string> LoggedInPlayFabId() { return Backend().LoggedInPlayFabId(); }

Task<bool> LoginWithCustomID(std::string customID) {
  if (IsLoggedIn()) co_return true;
  co_return co_await AwaitLogin("LoginWithCustomID", Backend().LoginWithCustomID(customID));
}

Task<bool> LoginWithGPGS(std::optional<std::string> serverAuthCode, LoginOptions options) {
  // An existing session counts as success, and this early exit skips the profile copy too,
  // whatever the options say.
  if (IsLoggedIn()) co_return true;
  const auto login = Backend().LoginWithGooglePlayGamesServices(serverAuthCode);
  if (!co_await AwaitLogin("LoginWithGPGS", login)) co_return false;

  const Sdk::ISignInClient& playGames = *Sdk::Clients::Instance().SignIn;
  // The time-out covers the login alone. A failed copy is logged by the update and does not change
  // the result.
  if (options.UpdateDisplayName)
    co_await PlayFabAccountInfo::UpdateDisplayName(playGames.GetUserDisplayName());
  if (options.UpdateAvatar)
    co_await PlayFabAccountInfo::UpdateAvatarUrl(playGames.GetUserImageUrl());
  co_return true;
}

}  // namespace Services::PlayFabGameServices::PlayFabLogin
