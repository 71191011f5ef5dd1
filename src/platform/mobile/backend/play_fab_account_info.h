#pragma once

#include "sdk/backend/backend_client.h"

// The signed-in player's account. The updates do nothing while signed out.
namespace Services::PlayFabGameServices::PlayFabAccountInfo {

// As last fetched.
[[nodiscard]] std::optional<std::string> PlayFabId();
[[nodiscard]] std::optional<std::string> DisplayName();
[[nodiscard]] std::optional<std::string> AvatarURL();

// After a failure it gives the record fetched before, if any.
Engine::Task<std::optional<Sdk::UserAccountInfo>> UpdateAccountInfo();
// These change the backend's record only, until that is fetched again.
Engine::Task<> UpdateDisplayName(std::string displayName);
Engine::Task<> UpdateAvatarUrl(std::string imageUrl);

}  // namespace Services::PlayFabGameServices::PlayFabAccountInfo
