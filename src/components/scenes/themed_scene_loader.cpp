/*
 * Adds themes to scene loading: an alias is matched against the manifests of the listed themes,
 * the theme found becomes active, and the base loader then opens its scene.
 * GetPlayableInitialThemeID uses the same lookup to check the stored theme before anyone builds an
 * alias from it.
 */
#include "components/scenes/themed_scene_loader.h"

#include <algorithm>

#include "components/application/application_scene_names.h"
#include "data/user_data_manager.h"

namespace Components::Scenes {

Ref<ThemedSceneLoader> ThemedSceneLoader::Instance() {
  return SceneLoader::Instance().As<ThemedSceneLoader>();
}

void ThemedSceneLoader::Describe(Fields& fields) {
  // Adds the base's _manifests, which would otherwise be missing from the described fields.
  SceneLoader::Describe(fields);
  VX_FIELDS(fields, _themeConfigs);
}

Task<> ThemedSceneLoader::LoadThemedScene(std::string sceneAlias, SceneLoaderOptions options) {
  if (auto theme = GetConfigBySceneAlias(sceneAlias))
    return LoadThemedScene(std::move(theme), options);
  return LoadScene(std::move(sceneAlias), options);
}

Task<> ThemedSceneLoader::LoadThemedScene(Asset<Data::ThemeConfig> themeConfig,
                                          SceneLoaderOptions options) {
  // Checked before the active theme changes, so a theme without a manifest leaves the current one
  // in place.
  if (!themeConfig || !themeConfig->SceneLoaderManifest)
    throw std::invalid_argument("the theme has no scene to load");
  // Must precede the load: a ThemeConfigComponent in the new scene installs its own default only
  // if no theme is active.
  Data::ThemeConfig::SetActiveConfig(themeConfig);
  co_await LoadScene(*themeConfig->SceneLoaderManifest, options);
}

Asset<Data::ThemeConfig> ThemedSceneLoader::GetConfigBySceneAlias(
    std::string_view sceneAlias) const {
  const auto found = std::ranges::find_if(_themeConfigs, [&](const auto& theme) {
    // Themes without a manifest are passed over; the first match wins, and no match gives null.
    return theme->SceneLoaderManifest && theme->SceneLoaderManifest->Alias == sceneAlias;
  });
  return found == _themeConfigs.end() ? nullptr : *found;
}

bool ThemedSceneLoader::HasSceneAlias(std::string_view sceneAlias) const {
  return GetConfigBySceneAlias(sceneAlias) != nullptr;
}

bool ThemedSceneLoader::HasThemeConfigWithID(std::string_view themeID) const {
  return std::ranges::find(_themeConfigs, themeID, &Data::ThemeConfig::ThemeID) !=
         _themeConfigs.end();
}

std::string GetPlayableInitialThemeID() {
  const std::string stored = Data::UserDataManager::Instance().GetData().InitalThemeID;
  const auto loader = ThemedSceneLoader::Instance();
  // Without a loader no theme can be checked, so the default id is returned.
  const bool playable =
      loader && loader->HasSceneAlias(ApplicationSceneNames::GetGameSceneAlias(stored));
  return playable ? stored : std::string(Data::UserData::s_defaultThemeID);
}

}  // namespace Components::Scenes
