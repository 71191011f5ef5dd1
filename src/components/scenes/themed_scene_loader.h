#pragma once

#include "components/scenes/scene_loader.h"
#include "data/theme_config.h"

namespace Components::Scenes {

class ThemedSceneLoader : public SceneLoader {
 public:
  static constexpr SceneLoaderOptions s_defaultOptions{.MinWaitSeconds = 0.5s};

  // Null before the start-up scene.
  [[nodiscard]] static Ref<ThemedSceneLoader> Instance();

  // An alias that no theme carries is loaded as a plain scene and leaves the active theme alone.
  Task<> LoadThemedScene(std::string sceneAlias, SceneLoaderOptions options = s_defaultOptions);
  // Makes the theme the active one at once.
  Task<> LoadThemedScene(Asset<Data::ThemeConfig> themeConfig,
                         SceneLoaderOptions options = s_defaultOptions);

  [[nodiscard]] Asset<Data::ThemeConfig> GetConfigBySceneAlias(std::string_view sceneAlias) const;
  [[nodiscard]] bool HasSceneAlias(std::string_view sceneAlias) const;
  [[nodiscard]] bool HasThemeConfigWithID(std::string_view themeID) const;
  [[nodiscard]] const std::vector<Asset<Data::ThemeConfig>>& ThemeConfigs() const {
    return _themeConfigs;
  }

  void Describe(Fields& fields) override;

 private:
  std::vector<Asset<Data::ThemeConfig>> _themeConfigs;
};

// The player's initial theme, or "theme1" if the stored id is empty or names no playable theme.
// Build scene aliases from this, never from the record's own field.
[[nodiscard]] std::string GetPlayableInitialThemeID();

}  // namespace Components::Scenes
