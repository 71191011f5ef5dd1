/*
 * Checks two pure steps behind the carousel: sorting the themes around the player's initial one,
 * then choosing the index it opens on. The second works on the sorted list, so its star thresholds
 * are those after sorting.
 */
#include "meta/theme_selector/theme_selector_config.h"

#include <gtest/gtest.h>

#include "support/trees.h"

namespace Meta {
namespace {

Asset<ThemeSelectorConfig> Carousel() {
  return Testing::MakeAsset<ThemeSelectorConfig>(R"({"_themeConfigs": [
    {"ThemeID": "A"}, {"ThemeID": "B", "StarsToUnlock": 10}, {"ThemeID": "C", "StarsToUnlock": 25},
    {"ThemeID": "D", "StarsToUnlock": 50, "IsComingSoon": true}]})");
}

std::string Describe(const ThemeConfigs& themes) {
  std::string text;
  for (const auto& theme : themes)
    text += fmt::format("{}{} ", theme->ThemeID, theme->StarsToUnlock);
  return text;
}

TEST(ThemeSelectorConfigTest, TheInitialThemeComesFirstAndThresholdsStayWithTheirPositions) {
  const auto config = Carousel();
  // C moves to the front and costs nothing, while A and B slide back and take over 10 and 25.
  EXPECT_EQ(Describe(config->GetSortedThemeConfigs("c")), "C0 A10 B25 D50 ");
  EXPECT_EQ(Describe(config->GetSortedThemeConfigs("B")), "B0 A10 C25 D50 ");
  for (const char* initial : {"a", "unknown", ""})
    EXPECT_EQ(Describe(config->GetSortedThemeConfigs(initial)), "A0 B10 C25 D50 ") << initial;
}

TEST(ThemeSelectorConfigTest, OpensOnTheLastPlayedThemeWhileItIsPlayableElseTheLastUnlocked) {
  // With "c" the order is C0 A10 B25 D50, so 12 stars do not reach B and A opens instead. 999
  // stars stop at C because D is coming soon, yet D opens when it is the initial theme. The last
  // played ID must match exactly: "a" does not find "A".
  const struct {
    const char *Initial, *LastPlayed;
    std::uint32_t Stars;
    const char* Opens;
  } cases[] = {
      {"a", nullptr, 9, "A"}, {"a", nullptr, 10, "B"}, {"a", nullptr, 999, "C"},
      {"a", "A", 999, "A"},   {"a", "a", 999, "C"},    {"a", "D", 10, "B"},
      {"c", "B", 12, "A"},    {"c", "C", 12, "C"},     {"d", nullptr, 0, "D"},
  };
  for (const auto& [initial, lastPlayed, stars, opens] : cases) {
    SCOPED_TRACE(fmt::format("{} with {} stars", initial, stars));
    const ThemeConfigs themes = Carousel()->GetSortedThemeConfigs(initial);
    // A null name becomes an empty string here, because std::string cannot be built from null.
    const Data::ThemeConfig played{.ThemeID = lastPlayed ? lastPlayed : ""};
    EXPECT_EQ(themes[GetStartIndex(themes, lastPlayed ? &played : nullptr, stars)]->ThemeID, opens);
  }
}

}  // namespace
}  // namespace Meta
