#pragma once

#include "components/animation/character_animation_controller.h"
#include "data/theme_config.h"

namespace Components {

// Marks the spot where a theme's animated object is made from the theme's bundles. Each operation
// gives null, after logging why, when it cannot make one.
class SpineAnimationPlaceholder : public Component {
 public:
  // Made for the active theme when the placeholder is created; "#theme" stands for the theme's id.
  std::string ThemeSpecificAssetName;
  Vec2 SpineAnimationScale{1};
  std::string DefaultAnimation;

  Ref<CharacterAnimationController> CreateThemeCharacter(const Data::ThemeConfig& theme);
  // The menu's type of controller is out of this floor's sight: take it with As<>().
  Ref<SpineAnimationController> CreateThemeSelectorBackground(const Data::ThemeConfig& theme);
  Ref<SpineAnimationController> CreateThemeSpecificAnimation(const std::string& assetName,
                                                             const Data::ThemeConfig& theme);
  Ref<SpineAnimationController> CreateDeviceSpecificAnimation(
      const std::string& assetName, const std::vector<std::string>& bundles);
  Ref<SpineAnimationController> CreateAnimation(const Prefab& prefab);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
};

}  // namespace Components
