#pragma once

#include "platform/platform_services.h"

namespace Platform::Mobile {

// One backend statistic a theme, whose best rows are merged among the theme's dummy opponents.
class MobileLeaderboards final : public IPlatformLeaderboards {
 public:
  Engine::Task<std::optional<std::string>> SwitchToThemeLeaderboard(std::string themeID) override {
    co_return themeID;
  }
  Engine::Task<> OnThemeReplayed() override { co_return; }
  Engine::Task<Data::LeaderboardEntries> UpdateHighScores() override;
  [[nodiscard]] Data::LeaderboardEntries GetHighScores(int playerScore) override;
  Engine::Task<std::uint32_t> GetYourHighScore() override;
  // True when the backend took the score.
  Engine::Task<bool> SetHighScore(int score) override;
};

}  // namespace Platform::Mobile
