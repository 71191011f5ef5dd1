#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace Data {

// The scene that an alias opens, and the bundles to load first.
struct SceneLoaderManifest {
  std::string SceneName;
  std::string Alias;
  std::vector<std::string> RequiredBundles;

  void Describe(Engine::Fields& fields) { VX_FIELDS(fields, SceneName, Alias, RequiredBundles); }
};

}  // namespace Data
