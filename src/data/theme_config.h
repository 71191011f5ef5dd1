#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/difficulty_adjustments.h"
#include "data/leaderboard_gifts.h"
#include "data/scene_loader_manifest.h"
#include "engine/content/asset.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/prefab.h"

namespace Data {

// One world of the game.
struct ThemeConfig {
  std::string ThemeID;
  // A localisation key.
  std::string ThemeName = "Unnamed";
  bool IsComingSoon = false;
  std::uint32_t StarsToUnlock = 0;
  Engine::Asset<Data::SceneLoaderManifest> SceneLoaderManifest;
  Engine::Prefab SelectViewPrefab;
  // A template in the manifest's bundles; empty for none.
  std::string BackgroundPrefabName;
  Engine::Prefab TutorialCharacterPrefab;
  std::vector<Engine::Sprite> TileIconSprites;
  Engine::Prefab TilePrefab;
  Engine::Prefab TileShadowPrefab;
  Engine::Asset<Data::DifficultyAdjustments> DifficultyAdjustments;
  Engine::Asset<Data::LeaderboardGifts> LeaderboardGifts;

  // The theme being played; null until the first one is.
  [[nodiscard]] static Engine::Asset<ThemeConfig> ActiveConfig();
  static void SetActiveConfig(Engine::Asset<ThemeConfig> theme);

  void Describe(Engine::Fields& fields);
};

}  // namespace Data
