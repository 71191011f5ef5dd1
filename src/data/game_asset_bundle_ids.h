/*
 * Turns a bundle id into its bundle name, the enum name in lower case: GameScene gives
 * "gamescene".
 */
#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "utils/string_util.h"

namespace Data {

enum class GameAssetBundleIDs { GameScene, Shop };
VX_ENUM(GameAssetBundleIDs, GameScene, Shop)

[[nodiscard]] inline std::string BundleName(GameAssetBundleIDs id) {
  return Quillbay::Utils::StringUtil::ToLower(Engine::EnumName(id));
}

}  // namespace Data
