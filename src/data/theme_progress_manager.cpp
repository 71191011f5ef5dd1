/*
 * Reads and updates the scores of each theme in the player record, and remembers the last finished
 * run until its pay-out is taken. UpdateActiveThemeHighscore merges a run into the stored
 * progress, saves it and leaves the result in the UnpaidRun service, from which TakeUnpaidScore
 * takes it.
 */
#include "data/theme_progress_manager.h"

#include <algorithm>
#include <utility>

#include "data/theme_config.h"
#include "data/user_data_manager.h"
#include "engine/core/log.h"
#include "engine/core/service.h"

namespace Data::ThemeProgressManager {
namespace {

// There is one slot, so a new run replaces one that was not taken.
struct UnpaidRun {
  std::optional<ThemeProgressData> Result;
};

ThemeProgressData StoredProgress(std::string_view themeId) {
  return GetOrCreateProgress(UserDataManager::Instance().GetData().ThemesProgress, themeId);
}

}  // namespace

ThemeProgressData GetOrCreateProgress(const std::vector<ThemeProgressData>& all,
                                      std::string_view id) {
  const auto found = std::ranges::find(all, id, &ThemeProgressData::Id);
  // The new entry has zero scores and is only returned; it joins the record when a run is stored.
  return found == all.end() ? ThemeProgressData{std::string(id)} : *found;
}

std::vector<ThemeProgressData> GetUpdatedProgressArray(std::vector<ThemeProgressData> all,
                                                       const ThemeProgressData& progress) {
  // Replacing the entry with the same id keeps one entry for each theme.
  const auto found = std::ranges::find(all, progress.Id, &ThemeProgressData::Id);
  if (found == all.end()) {
    all.push_back(progress);
  } else {
    *found = progress;
  }
  return all;
}

void UpdateActiveThemeHighscore(std::uint32_t playerScore) {
  const auto theme = ThemeConfig::ActiveConfig();
  if (!theme) return Engine::Log::Error("No theme is active to store the score in.");

  ThemeProgressData progress = StoredProgress(theme->ThemeID);
  // A run of 800 after a best of 1,000 keeps HighScore at 1,000 and sets LastScore to 800.
  progress.HighScore = std::max(progress.HighScore, playerScore);
  progress.LastScore = playerScore;

  UserDataManager::Instance().ChangeData(ViewUpdate::Immediate, [&](UserData& data) {
    data.ThemesProgress = GetUpdatedProgressArray(data.ThemesProgress, progress);
  });
  Engine::Service<UnpaidRun>().Result = progress;
}

std::optional<std::uint32_t> TakeUnpaidScore(std::string_view themeId) {
  auto& unpaid = Engine::Service<UnpaidRun>().Result;
  // A run from another theme stays in the slot, still owed.
  if (!unpaid || unpaid->Id != themeId) return std::nullopt;
  // Empties the slot while reading it, so a second call finds nothing to pay.
  return std::exchange(unpaid, std::nullopt)->LastScore;
}

std::uint32_t GetThemeHighScore(std::string_view themeId) {
  return StoredProgress(themeId).HighScore;
}

std::uint32_t GetThemeLastScore(std::string_view themeId) {
  return StoredProgress(themeId).LastScore;
}

}  // namespace Data::ThemeProgressManager
