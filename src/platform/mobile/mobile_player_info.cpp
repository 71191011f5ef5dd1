/*
 * Answers questions about the player from what PlayFabAccountInfo holds at the time of the call,
 * and keeps no copy of its own.
 */
#include "platform/mobile/mobile_player_info.h"

#include "data/leaderboard_avatars.h"
#include "platform/mobile/avatar_address.h"
#include "platform/mobile/backend/play_fab_account_info.h"

namespace Platform::Mobile {

namespace Account = Services::PlayFabGameServices::PlayFabAccountInfo;

// An address that ResolveAvatar cannot use gives the player's own fallback picture, not the one
// that leaderboard rivals get.
std::string MobilePlayerInfo::GetProfileImageURL() const {
  return ResolveAvatar(Account::AvatarURL())
      .value_or(Data::LeaderboardAvatars::GetOwnFallbackAvatarURL());
}

std::string MobilePlayerInfo::GetPlayerName() const { return Account::DisplayName().value_or(""); }

std::string MobilePlayerInfo::GetPlayerID() const { return Account::PlayFabId().value_or(""); }

}  // namespace Platform::Mobile
