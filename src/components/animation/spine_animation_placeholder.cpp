/*
 * Builds a theme's animated object for this node. Each way of creating one leads into the next:
 * the theme's id completes the asset name, the loader looks for the device's prefab in the theme's
 * bundles, and CreateAnimation copies it and sets its transform and first animation.
 */
#include "components/animation/spine_animation_placeholder.h"

#include "utils/loading/asset_bundle_loader.h"
#include "utils/string_util.h"

namespace Components {

void SpineAnimationPlaceholder::Describe(Fields& fields) {
  VX_FIELDS(fields, ThemeSpecificAssetName, SpineAnimationScale, DefaultAnimation);
}

void SpineAnimationPlaceholder::OnCreate() {
  // Without an active theme or an asset name nothing is made here, and the Create methods can
  // still be called later.
  const auto theme = Data::ThemeConfig::ActiveConfig();
  if (theme && !ThemeSpecificAssetName.empty())
    CreateThemeSpecificAnimation(ThemeSpecificAssetName, *theme);
}

Ref<CharacterAnimationController> SpineAnimationPlaceholder::CreateThemeCharacter(
    const Data::ThemeConfig& theme) {
  return CreateThemeSpecificAnimation("Character_#theme", theme).As<CharacterAnimationController>();
}

Ref<SpineAnimationController> SpineAnimationPlaceholder::CreateThemeSelectorBackground(
    const Data::ThemeConfig& theme) {
  return CreateThemeSpecificAnimation("MainMenu_Background_#theme", theme);
}

Ref<SpineAnimationController> SpineAnimationPlaceholder::CreateThemeSpecificAnimation(
    const std::string& assetName, const Data::ThemeConfig& theme) {
  const auto& manifest = theme.SceneLoaderManifest;
  // For the id "theme1", "Character_#theme" becomes "Character_theme1". A theme without a manifest
  // passes an empty list of bundles.
  return CreateDeviceSpecificAnimation(
      Quillbay::Utils::StringUtil::ReplaceAll(assetName, "#theme", theme.ThemeID),
      manifest ? manifest->RequiredBundles : std::vector<std::string>{});
}

Ref<SpineAnimationController> SpineAnimationPlaceholder::CreateDeviceSpecificAnimation(
    const std::string& assetName, const std::vector<std::string>& bundles) {
  const auto& loader = Quillbay::Utils::Loading::AssetBundleLoader::Instance();
  if (const Prefab prefab = loader.GetDeviceSpecificPrefabFromBundle(bundles, assetName))
    return CreateAnimation(prefab);
  // The log shows the device-specific form of the name, which can differ from the one passed in.
  Log::Error("Error could not find prefab {}", loader.GetDeviceSpecificAssetName(assetName));
  return {};
}

Ref<SpineAnimationController> SpineAnimationPlaceholder::CreateAnimation(const Prefab& prefab) {
  Node& copy = prefab.Instantiate(GetNode());
  const auto controller = copy.Get<SpineAnimationController>();
  if (!controller) {
    Log::Error("Error could not find SpineAnimationController instance on {}", prefab.Name());
    return {};
  }
  // The transform saved in the prefab gives way to the placeholder's own settings.
  copy.Position = Vec2{0};
  copy.Rotation = 0;
  copy.Scale = SpineAnimationScale;
  // Loops on track 0. An empty name leaves the copy to whatever the prefab plays by itself.
  if (!DefaultAnimation.empty()) controller->SetAnimation(DefaultAnimation, true);
  return controller;
}

}  // namespace Components
