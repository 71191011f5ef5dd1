#include "utils/loading/sprite_atlas_registry.h"

#include "engine/graphics/texture.h"
#include "utils/string_util.h"

namespace Quillbay::Utils::SpriteAtlases {

SpriteAtlasRegistry::SpriteAtlasRegistry() {
  Engine::OnAtlasRequested().Add(this, &SpriteAtlasRegistry::OnAtlasRequested);
}

SpriteAtlasRegistry& SpriteAtlasRegistry::Instance() {
  return Engine::Service<SpriteAtlasRegistry>();
}

void SpriteAtlasRegistry::RegisterAtlases(std::span<const AtlasPtr> atlases,
                                          std::string_view suffix) {
  for (const AtlasPtr& atlas : atlases)
    _atlasDict[StringUtil::ReplaceAll(atlas->Name, suffix, "")] = atlas;
}

Task<> SpriteAtlasRegistry::OnAtlasRequested(std::string atlasId, Engine::AtlasCallback callback) {
  if (!_atlasDict.contains(atlasId)) {
    Log::Warning("AtlasId: {} was requested, but has not been loaded.", atlasId);
    co_await Until([&] { return _atlasDict.contains(atlasId); });
    Log::Warning("AtlasId: {} was resolved.", atlasId);
  }
  callback(_atlasDict.at(atlasId));
}

}  // namespace Quillbay::Utils::SpriteAtlases
