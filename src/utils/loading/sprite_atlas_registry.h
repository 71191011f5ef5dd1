#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/prelude.h"

namespace Quillbay::Utils::SpriteAtlases {

// Answers the engine's requests for the atlases that come in bundles.
class SpriteAtlasRegistry : public Engine::Object {
 public:
  using AtlasPtr = std::shared_ptr<const Engine::Atlas>;

  SpriteAtlasRegistry();
  [[nodiscard]] static SpriteAtlasRegistry& Instance();

  // An atlas's id is its name without `suffix`.
  void RegisterAtlases(std::span<const AtlasPtr> atlases, std::string_view suffix);

 private:
  Task<> OnAtlasRequested(std::string atlasId, Engine::AtlasCallback callback);

  std::map<std::string, AtlasPtr> _atlasDict;
};

}  // namespace Quillbay::Utils::SpriteAtlases
