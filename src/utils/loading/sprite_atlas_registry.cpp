#include "utils/loading/sprite_atlas_registry.h"

#include "engine/graphics/texture.h"

namespace Quillbay::Utils::SpriteAtlases {
namespace {

std::string Without(std::string text, std::string_view part) {
  if (part.empty()) return text;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
    text.erase(at, part.size());
  }
  return text;
}

}  // namespace

SpriteAtlasRegistry::SpriteAtlasRegistry() {
  Engine::OnAtlasRequested().Add(this, &SpriteAtlasRegistry::OnAtlasRequested);
}

SpriteAtlasRegistry& SpriteAtlasRegistry::Instance() {
  return Engine::Service<SpriteAtlasRegistry>();
}

void SpriteAtlasRegistry::RegisterAtlases(std::span<const AtlasPtr> atlases,
                                          std::string_view suffix) {
  for (const AtlasPtr& atlas : atlases) _atlasDict[Without(atlas->Name, suffix)] = atlas;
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
