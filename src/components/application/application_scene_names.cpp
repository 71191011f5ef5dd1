/*
 * Builds the aliases of a theme's scenes from a fixed prefix and the theme's id with its first
 * letter raised.
 */
#include "components/application/application_scene_names.h"

#include "utils/string_util.h"

namespace Components::ApplicationSceneNames {

using Quillbay::Utils::StringUtil::UpperFirst;

std::string GetGameSceneAlias(std::string_view themeID) {
  return "GameScene_" + UpperFirst(themeID);
}

std::string GetTutorialSceneAlias(std::string_view themeID) {
  return "Tutorial_" + UpperFirst(themeID);
}

}  // namespace Components::ApplicationSceneNames
