/*
 * Signs in to PlayFab by one of two routes and then refreshes the account info that other services
 * read. The Play Games route asks for the avatar to be updated as part of the login, while the
 * device id route sets a shared fallback picture itself.
 */
#include "platform/mobile/sign_in/android_login.h"

#include "engine/app.h"
#include "platform/mobile/avatar_address.h"
#include "platform/mobile/backend/play_fab_account_info.h"
#include "platform/mobile/backend/play_fab_login.h"
#include "platform/mobile/sign_in/gpgs_authenticator.h"

namespace Platform::Android {

using namespace Services::PlayFabGameServices;

Engine::Task<> AndroidLogin::Login() {
  auto& playGames = Services::GPGS::GPGSAuthenticator::Instance();
  if (co_await playGames.SignIn()) {
    // The device id is no way out if this fails: it would lead to another account.
    co_await PlayFabLogin::LoginWithGPGS(playGames.GetServerAuthCode(), {.UpdateAvatar = true});
    co_await PlayFabAccountInfo::UpdateAccountInfo();
    co_return;
  }

  co_await PlayFabLogin::LoginWithCustomID(Engine::App::Device().UniqueId);
  const auto account = co_await PlayFabAccountInfo::UpdateAccountInfo();
  // An avatar that is already set is left alone.
  if (account && !account->TitleInfo.AvatarUrl) {
    co_await PlayFabAccountInfo::UpdateAvatarUrl(Mobile::SharedFallbackAvatar());
    // Read again so that the account info includes the new avatar.
    co_await PlayFabAccountInfo::UpdateAccountInfo();
  }
}

}  // namespace Platform::Android
