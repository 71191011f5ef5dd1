/*
 * Lets the game run when a platform service is not installed. The stubs keep no state: tasks
 * complete without waiting, lookups give fixed or empty answers, and writes are dropped. The
 * leaderboard is the exception in that it builds its rows from the game's own data.
 */
#pragma once

#include "platform/platform_services.h"

// Fallbacks that answer at once, without any outside service.
namespace Platform::Stubs {

class PlatformLoginStub : public IPlatformLogin {
 public:
  Engine::Task<> Login() override { co_return; }
};

class PlatformPlayerInfoStub : public IPlatformPlayerInfo {
 public:
  std::string GetProfileImageURL() const override;
  std::string GetPlayerName() const override { return "Incognito"; }
  std::string GetPlayerID() const override { return "1"; }
  std::string GetBackendID() const override { return {}; }
  // Fixed, so that each run finds the same record. IAPManager also passes the installed service's
  // key to its grant journal.
  std::string GetPlayerStorageKey() const override { return "VX-game-data"; }
};

class PlatformUserDataStub : public IPlatformUserData {
 public:
  // Save drops what it is given, so there is never a record to return.
  Engine::Task<std::optional<Data::UserData>> Load() override { co_return std::nullopt; }
  void Save(const Data::UserData&, bool) override {}
};

class PlatformLeaderboardsStub : public IPlatformLeaderboards {
 public:
  Engine::Task<std::optional<std::string>> SwitchToThemeLeaderboard(std::string) override {
    co_return std::nullopt;
  }
  Engine::Task<> OnThemeReplayed() override { co_return; }
  Engine::Task<Data::LeaderboardEntries> UpdateHighScores() override {
    // Any negative number would do: it makes GetHighScores use the stored high score.
    co_return GetHighScores(-1);
  }
  Data::LeaderboardEntries GetHighScores(int playerScore) override;
  Engine::Task<std::uint32_t> GetYourHighScore() override { co_return 0; }
  // Reports success without keeping the score; GetHighScores reads the high score from the theme
  // progress instead.
  Engine::Task<bool> SetHighScore(int) override { co_return true; }
};

class PlatformLogEventStub : public IPlatformLogEvent {
 public:
  void Log(std::string_view eventName) override;
  void Log(std::string_view eventName, const Engine::Value& eventValue) override;
};

class PlatformEntryPointHandlerStub : public IPlatformEntryPointHandler {
 public:
  Engine::Task<std::optional<std::string>> GetEntryPointName() override { co_return std::nullopt; }
  std::optional<std::string> GetEntryPointData() const override { return std::nullopt; }
  Engine::Task<> HandleEntryPointData() override { co_return; }
};

class PlatformSocialStub : public IPlatformSocial {
 public:
  Engine::Task<bool> CanFollowPage() override { co_return false; }
  Engine::Task<bool> FollowPage() override { co_return false; }
  void AddFriends() override {}
};

class PlatformNotificationsStub : public IPlatformNotifications {
 public:
  Engine::Task<> Initialize() override { co_return; }
};

}  // namespace Platform::Stubs
