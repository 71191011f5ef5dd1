#pragma once

#include "data/theme_config.h"
#include "engine/prelude.h"

namespace Components::Scenes {

// Gives a scene its default theme, which becomes the active one unless there is one already. Place
// it ahead of whatever reads the active theme when it is created.
class ThemeConfigComponent : public Component {
 public:
  Asset<Data::ThemeConfig> ThemeConfig;

  void Describe(Fields& fields) override { VX_FIELDS(fields, ThemeConfig); }

 protected:
  void OnCreate() override {
    if (!Data::ThemeConfig::ActiveConfig()) Data::ThemeConfig::SetActiveConfig(ThemeConfig);
    ThemeConfig = Data::ThemeConfig::ActiveConfig();
  }
};

}  // namespace Components::Scenes
