#pragma once

#include <optional>

#include "data/theme_config.h"

namespace Meta {

using ThemeConfigs = std::vector<Engine::Asset<Data::ThemeConfig>>;

// The carousel's themes in the authors' order.
class ThemeSelectorConfig {
 public:
  // With the initial theme first, whatever the case of its id. The stars needed stay with their
  // positions, so a reordered list holds copies.
  [[nodiscard]] ThemeConfigs GetSortedThemeConfigs(std::string_view initialThemeID) const;

  void Describe(Engine::Fields& fields) { VX_FIELDS(fields, _themeConfigs); }

 private:
  ThemeConfigs _themeConfigs;
};

[[nodiscard]] bool IsPlayable(const Data::ThemeConfig& theme, std::uint32_t stars);

// Both give playable themes only. `lastPlayed` may be null.
[[nodiscard]] std::optional<std::size_t> GetLastPlayedIndex(const ThemeConfigs& themes,
                                                            const Data::ThemeConfig* lastPlayed,
                                                            std::uint32_t stars);
[[nodiscard]] std::optional<std::size_t> GetLastUnlockedThemeIndex(const ThemeConfigs& themes,
                                                                   std::uint32_t stars);
// Where the carousel opens: on the theme played last, else the last unlocked, else the first.
[[nodiscard]] std::size_t GetStartIndex(const ThemeConfigs& themes,
                                        const Data::ThemeConfig* lastPlayed, std::uint32_t stars);

}  // namespace Meta
