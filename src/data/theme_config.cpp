/*
 * Keeps the theme being played in one shared service object, which SetActiveConfig fills and
 * ActiveConfig reads, and lists a theme's fields by name.
 */
#include "data/theme_config.h"

#include "engine/core/service.h"

namespace Data {
namespace {

// Config is null until a theme is set, so readers such as UpdateActiveThemeHighscore check it
// first.
struct ActiveTheme {
  Engine::Asset<ThemeConfig> Config;
};

}  // namespace

Engine::Asset<ThemeConfig> ThemeConfig::ActiveConfig() {
  return Engine::Service<ActiveTheme>().Config;
}

void ThemeConfig::SetActiveConfig(Engine::Asset<ThemeConfig> theme) {
  Engine::Service<ActiveTheme>().Config = std::move(theme);
}

void ThemeConfig::Describe(Engine::Fields& fields) {
  VX_FIELDS(fields, ThemeID, ThemeName, IsComingSoon, StarsToUnlock, SceneLoaderManifest,
            SelectViewPrefab, BackgroundPrefabName, TutorialCharacterPrefab, TileIconSprites,
            TilePrefab, TileShadowPrefab, DifficultyAdjustments, LeaderboardGifts);
}

}  // namespace Data
