#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"

// The logins give true when the player is signed in, and give up after s_timeOutMs.
namespace Services::PlayFabGameServices::PlayFabLogin {

inline constexpr std::chrono::milliseconds s_timeOutMs{5000};

// What to copy from the Play Games profile.
struct LoginOptions {
  bool UpdateDisplayName = false;
  bool UpdateAvatar = false;
};

[[nodiscard]] bool IsLoggedIn();
// The player as the login's answer named them, known even when the account could not be read.
[[nodiscard]] std::optional<std::string> LoggedInPlayFabId();
Engine::Task<bool> LoginWithCustomID(std::string customID);
Engine::Task<bool> LoginWithGPGS(std::optional<std::string> serverAuthCode, LoginOptions options);

}  // namespace Services::PlayFabGameServices::PlayFabLogin
