#pragma once

#include "sdk/backend/backend_client.h"

// While signed out, and after a failure, these give false or no rows.
namespace Services::PlayFabGameServices::PlayFabLeaderboards {

Engine::Task<bool> UpdatePlayerScore(std::string leaderboardName, int playerScore);
Engine::Task<Sdk::Leaderboard> GetEntries(std::string leaderboardName, int startPosition,
                                          int maxResultsCount);
Engine::Task<Sdk::Leaderboard> GetEntriesAroundPlayer(std::string leaderboardName,
                                                      int maxResultsCount);

}  // namespace Services::PlayFabGameServices::PlayFabLeaderboards
