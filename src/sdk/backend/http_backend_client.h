#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/value.h"
#include "sdk/backend/backend_client.h"

namespace Sdk {

// Speaks JSON over HTTP to the title that the settings name. Without one, every call fails at once.
class HttpBackendClient final : public IBackendClient, public Engine::Object {
 public:
  static constexpr Engine::Seconds s_timeout{10};

  HttpBackendClient();

  [[nodiscard]] bool IsLoggedIn() const override { return !_sessionTicket.empty(); }
  [[nodiscard]] std::optional<std::string> LoggedInPlayFabId() const override { return _playFabId; }
  Call<> LoginWithCustomID(std::string customId) override;
  Call<> LoginWithGooglePlayGamesServices(std::optional<std::string> serverAuthCode) override;
  void GiveUpLogins() override { ++_loginsGivenUp; }
  Call<UserAccountInfo> GetAccountInfo() override;
  Call<> UpdateUserTitleDisplayName(std::string displayName) override;
  Call<> UpdateAvatarUrl(std::string imageUrl) override;
  Call<> UpdatePlayerStatistics(std::string statisticName, int value) override;
  Call<Leaderboard> GetLeaderboard(std::string statisticName, int startPosition,
                                   int maxResultsCount) override;
  Call<Leaderboard> GetLeaderboardAroundPlayer(std::string statisticName,
                                               int maxResultsCount) override;
  Call<std::optional<std::string>> GetUserData(std::string playFabId, std::string key) override;
  Call<> UpdateUserData(KeyValues data) override;

 private:
  template <class T>
  Call<T> Send(std::string call, Engine::Value body, std::function<T(const Engine::Value&)> read);
  Call<> Update(std::string call, Engine::Value body);
  Call<> Login(std::string call, std::string_view field, std::optional<std::string> credential);
  Call<Leaderboard> GetRows(std::string call, Engine::Value body, int maxResultsCount);
  [[nodiscard]] BackendError MakeError(std::string_view call, std::string reason) const;

  std::string _titleId;
  std::string _address;
  std::string _sessionTicket;
  std::optional<std::string> _playFabId;
  // A login's answer signs the player in only if this has not moved since it was sent.
  std::uint64_t _loginsGivenUp = 0;
  // A backend may quote what it was sent, so these are struck from its messages.
  std::vector<std::string> _secrets;
};

}  // namespace Sdk
