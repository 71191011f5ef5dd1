#pragma once

#include <vector>

#include "data/theme_progress_data.h"

// The scores of each theme in the player record. Ids are compared exactly.
namespace Data::ThemeProgressManager {

[[nodiscard]] ThemeProgressData GetOrCreateProgress(const std::vector<ThemeProgressData>& all,
                                                    std::string_view id);
[[nodiscard]] std::vector<ThemeProgressData> GetUpdatedProgressArray(
    std::vector<ThemeProgressData> all, const ThemeProgressData& progress);

// Stores the result of a run, and saves the record.
void UpdateActiveThemeHighscore(std::uint32_t playerScore);
// 0 for a theme that has never been played.
[[nodiscard]] std::uint32_t GetThemeHighScore(std::string_view themeId);
[[nodiscard]] std::uint32_t GetThemeLastScore(std::string_view themeId);

}  // namespace Data::ThemeProgressManager
