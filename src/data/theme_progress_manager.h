#pragma once

#include <optional>
#include <vector>

#include "data/theme_progress_data.h"

// The scores of each theme in the player record. Ids are compared exactly.
namespace Data::ThemeProgressManager {

[[nodiscard]] ThemeProgressData GetOrCreateProgress(const std::vector<ThemeProgressData>& all,
                                                    std::string_view id);
[[nodiscard]] std::vector<ThemeProgressData> GetUpdatedProgressArray(
    std::vector<ThemeProgressData> all, const ThemeProgressData& progress);

// Stores the result of a run, and saves the record. The run is then owed its pay-out.
void UpdateActiveThemeHighscore(std::uint32_t playerScore);
// The score of the run that ended last, if it ended in that theme and is not paid out yet. It is
// given once and kept in memory only, so a run is paid a single time, however often its game-over
// screen is entered.
[[nodiscard]] std::optional<std::uint32_t> TakeUnpaidScore(std::string_view themeId);
// 0 for a theme that has never been played.
[[nodiscard]] std::uint32_t GetThemeHighScore(std::string_view themeId);
[[nodiscard]] std::uint32_t GetThemeLastScore(std::string_view themeId);

}  // namespace Data::ThemeProgressManager
