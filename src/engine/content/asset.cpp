/*
 * Loads assets from the main bundle and keeps each one it has read, so that later requests share
 * the object.
 */
#include "engine/content/asset.h"

#include <map>

#include <fmt/core.h>

#include "engine/app.h"
#include "engine/content/bundle.h"
#include "engine/core/service.h"

namespace Engine {
namespace {

struct Content {
  std::shared_ptr<Bundle> Main = Bundle::FromFile(App::DataPath() + "/Main.bundle");
  // The reader stands for the asset's type.
  std::map<std::pair<const Value*, Detail::AssetReader>, std::shared_ptr<const void>> Assets;
};

}  // namespace

const Bundle& MainBundle() { return *Service<Content>().Main; }

std::shared_ptr<const void> Detail::LoadAsset(std::string_view section, std::string_view name,
                                              AssetReader read) {
  const auto document = MainBundle().Document(section, name);
  if (!document) throw DataError(fmt::format("there is no '{}' in {}", name, section));
  // The bundle returns the same document pointer for a name each time, which makes it usable as a
  // key. The reference stays valid if `read` loads further assets, as map insertions move no
  // elements.
  auto& asset = Service<Content>().Assets[{document.get(), read}];
  try {
    // If this throws, the slot stays null and the next request tries again.
    if (!asset) asset = read(*document);
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", MainBundle().Source(section, name), error.what()));
  }
  return asset;
}

}  // namespace Engine
