/*
 * Holds the stub answers that need other parts of the game: an avatar, leaderboard rows and log
 * lines.
 */
#include "platform/stubs/platform_stubs.h"

#include "data/leaderboard_avatars.h"
#include "data/theme_progress_manager.h"
#include "engine/core/log.h"
#include "platform/leaderboard_entries_manager.h"

namespace Platform::Stubs {

std::string PlatformPlayerInfoStub::GetProfileImageURL() const {
  return Data::LeaderboardAvatars::GetAvatarURL(0);
}

Data::LeaderboardEntries PlatformLeaderboardsStub::GetHighScores(int playerScore) {
  const auto& manager = LeaderboardEntriesManager::UpdateActiveEntriesManager();
  // Only a negative score reads the stored high score of the active leaderboard's theme. So -1
  // looks it up, while 0 is passed on as a real score of 0.
  return manager.GetEntriesWithPlayerScore(
      playerScore < 0 ? Data::ThemeProgressManager::GetThemeHighScore(manager.Options.LeaderboardID)
                      : static_cast<std::uint32_t>(playerScore));
}

void PlatformLogEventStub::Log(std::string_view eventName) {
  Engine::Log::Info("On FBIG log event {} ", eventName);
}

void PlatformLogEventStub::Log(std::string_view eventName, const Engine::Value& eventValue) {
  // The JSON form is the fallback for a value that has no text of its own.
  Engine::Log::Info("On FBIG log event {} and value {}", eventName,
                    eventValue.TextOr(Engine::ToJson(eventValue)));
}

}  // namespace Platform::Stubs
