/*
 * Wraps three backend leaderboard calls so that callers get a plain bool or rows instead of an
 * error. Each checks the login first, awaits the request, logs the outcome and returns; the two
 * reads share RowsOf for the last two steps.
 */
#include "platform/mobile/backend/play_fab_leaderboards.h"

#include "engine/prelude.h"
#include "platform/mobile/backend/backend_call.h"

namespace Services::PlayFabGameServices::PlayFabLeaderboards {
namespace {

void LogFailure(std::string_view call, const Sdk::BackendError& error) {
  Log::Error("PlayFab {} failed.", call);
  LogError(error);
}

Sdk::Leaderboard RowsOf(std::string_view call, const Sdk::BackendResult<Sdk::Leaderboard>& result) {
  // A failure and a board without rows look the same to the caller, as both are empty. Only the
  // log tells them apart.
  if (!result) {
    LogFailure(call, result.Error);
    return {};
  }
  Log::Info("PlayFab {} success, entry count = {}.", call, result.Data->size());
  return *result.Data;
}

}  // namespace

Task<bool> UpdatePlayerScore(std::string leaderboardName, int playerScore) {
  // Signed out, the score is neither sent nor kept for later.
  if (!Backend().IsLoggedIn()) co_return false;
  const auto result = co_await Backend().UpdatePlayerStatistics(leaderboardName, playerScore);
  if (!result) {
    LogFailure("UpdatePlayerStatistics", result.Error);
    co_return false;
  }
  Log::Info("PlayFab UpdatePlayerStatistics success.");
  co_return true;
}

Task<Sdk::Leaderboard> GetEntries(std::string leaderboardName, int startPosition,
                                  int maxResultsCount) {
  if (!Backend().IsLoggedIn()) co_return {};
  co_return RowsOf("GetLeaderboard", co_await Backend().GetLeaderboard(
                                         leaderboardName, startPosition, maxResultsCount));
}

Task<Sdk::Leaderboard> GetEntriesAroundPlayer(std::string leaderboardName, int maxResultsCount) {
  if (!Backend().IsLoggedIn()) co_return {};
  // The log uses this function's name, not that of the backend call, GetLeaderboardAroundPlayer.
  co_return RowsOf("GetEntriesAroundPlayer",
                   co_await Backend().GetLeaderboardAroundPlayer(leaderboardName, maxResultsCount));
}

}  // namespace Services::PlayFabGameServices::PlayFabLeaderboards
