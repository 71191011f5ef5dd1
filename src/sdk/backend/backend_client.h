#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/task.h"

namespace Sdk {

struct BackendError {
  // One line that holds no secret, fit for the log.
  std::string Report;
  // The build names no backend, so nothing was sent.
  bool Offline = false;
};

// What a call gave, or why it gave nothing.
template <class T = std::monostate>
struct BackendResult {
  std::optional<T> Data;
  BackendError Error;

  explicit operator bool() const { return Data.has_value(); }
};

struct PlayerProfile {
  std::optional<std::string> DisplayName;
  // As some player's client stored it, so not to be trusted.
  std::optional<std::string> AvatarUrl;
};

struct UserAccountInfo {
  std::string PlayFabId;
  PlayerProfile TitleInfo;
};

struct PlayerLeaderboardEntry {
  std::string PlayFabId;
  int Position = 0;
  int StatValue = 0;
  PlayerProfile Profile;
};

// Best first.
using Leaderboard = std::vector<PlayerLeaderboardEntry>;
using KeyValues = std::map<std::string, std::string>;

// Accounts, cloud data and leaderboards. Every call ends in time with exactly one result, and none
// throws.
class IBackendClient {
 public:
  template <class T = std::monostate>
  using Call = Engine::Task<BackendResult<T>>;

  virtual ~IBackendClient() = default;

  [[nodiscard]] virtual bool IsLoggedIn() const = 0;
  // As the login's answer named the player; none while signed out or when the answer did not.
  [[nodiscard]] virtual std::optional<std::string> LoggedInPlayFabId() const = 0;
  // Both make the account if it is new.
  virtual Call<> LoginWithCustomID(std::string customId) = 0;
  virtual Call<> LoginWithGooglePlayGamesServices(std::optional<std::string> serverAuthCode) = 0;
  // The logins under way sign nothing in, whatever their answers. Those still come, so that an
  // error among them is still reported.
  virtual void GiveUpLogins() = 0;

  virtual Call<UserAccountInfo> GetAccountInfo() = 0;
  virtual Call<> UpdateUserTitleDisplayName(std::string displayName) = 0;
  virtual Call<> UpdateAvatarUrl(std::string imageUrl) = 0;

  virtual Call<> UpdatePlayerStatistics(std::string statisticName, int value) = 0;
  virtual Call<Leaderboard> GetLeaderboard(std::string statisticName, int startPosition,
                                           int maxResultsCount) = 0;
  virtual Call<Leaderboard> GetLeaderboardAroundPlayer(std::string statisticName,
                                                       int maxResultsCount) = 0;

  // The player's text under that key; none when the backend says that there is no such key.
  virtual Call<std::optional<std::string>> GetUserData(std::string playFabId, std::string key) = 0;
  virtual Call<> UpdateUserData(KeyValues data) = 0;
};

}  // namespace Sdk
