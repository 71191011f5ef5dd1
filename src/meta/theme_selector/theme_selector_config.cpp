/*
 * Puts the themes in order, tells which are playable and picks the one to open on. The index
 * functions give positions in the list they are passed, so an index is good only for that same
 * ordering.
 */
#include "meta/theme_selector/theme_selector_config.h"

#include <algorithm>

#include "utils/string_util.h"

namespace Meta {

using Data::ThemeConfig;
using Quillbay::Utils::StringUtil::ToLower;

ThemeConfigs ThemeSelectorConfig::GetSortedThemeConfigs(std::string_view initialThemeID) const {
  ThemeConfigs sorted = _themeConfigs;
  const auto initial = std::ranges::find(sorted, ToLower(initialThemeID),
                                         [](const auto& theme) { return ToLower(theme->ThemeID); });
  // Already first, or not found: the list goes back as it is, with the shared configs and not
  // copies.
  if (initial == sorted.begin() || initial == sorted.end()) return sorted;

  // Moves one theme to the front and keeps the order of the rest: A, B, C with C initial becomes
  // C, A, B. If the positions need 0, 10 and 20 stars, C now needs 0, A 10 and B 20.
  std::rotate(sorted.begin(), initial, initial + 1);
  for (std::size_t position = 0; position < sorted.size(); ++position) {
    // The sorted list shares its configs with _themeConfigs, so writing to them directly would
    // spoil the star counts that this loop still has to read.
    auto copy = std::make_shared<ThemeConfig>(*sorted[position]);
    copy->StarsToUnlock = _themeConfigs[position]->StarsToUnlock;
    sorted[position] = std::move(copy);
  }
  return sorted;
}

bool IsPlayable(const ThemeConfig& theme, std::uint32_t stars) {
  return !theme.IsComingSoon && theme.StarsToUnlock <= stars;
}

std::optional<std::size_t> GetLastPlayedIndex(const ThemeConfigs& themes,
                                              const ThemeConfig* lastPlayed, std::uint32_t stars) {
  for (std::size_t i = 0; lastPlayed && i < themes.size(); ++i) {
    // Compared by id, not by pointer, since a reordered list holds copies.
    if (themes[i]->ThemeID == lastPlayed->ThemeID && IsPlayable(*themes[i], stars)) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> GetLastUnlockedThemeIndex(const ThemeConfigs& themes,
                                                     std::uint32_t stars) {
  // The test sees i before it is lowered, so 3 themes give 2, 1, 0 and an empty list gives
  // nothing, with no unsigned underflow in the body.
  for (std::size_t i = themes.size(); i-- > 0;) {
    if (IsPlayable(*themes[i], stars)) return i;
  }
  return std::nullopt;
}

std::size_t GetStartIndex(const ThemeConfigs& themes, const ThemeConfig* lastPlayed,
                          std::uint32_t stars) {
  return GetLastPlayedIndex(themes, lastPlayed, stars)
      .value_or(GetLastUnlockedThemeIndex(themes, stars).value_or(0));
}

}  // namespace Meta
