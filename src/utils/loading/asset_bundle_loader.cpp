#include "utils/loading/asset_bundle_loader.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/core/files.h"
#include "engine/net/http.h"
#include "utils/loading/sprite_atlas_registry.h"

namespace Quillbay::Utils::Loading {

using SpriteAtlases::SpriteAtlasRegistry;

constexpr auto s_retryDelayMs = 1500ms;
constexpr std::size_t s_maxDownloadBytes = 64 << 20;

// A sprite asks for its atlas only once, so the registry listens before any bundle has arrived.
AssetBundleLoader::AssetBundleLoader() { static_cast<void>(SpriteAtlasRegistry::Instance()); }

AssetBundleLoader& AssetBundleLoader::Instance() { return Engine::Service<AssetBundleLoader>(); }

Task<AssetBundleLoader::BundlePtr> AssetBundleLoader::LoadBundle(std::string bundleName) {
  // Whatever the caller shows while it waits gets drawn before the file is read.
  if (!IsBundleLoaded(bundleName)) co_await NextFrame();
  while (!IsBundleLoaded(bundleName)) {
    if (BundlePtr bundle = ReadBundle(bundleName)) {
      OnBundleLoaded(bundleName, std::move(bundle));
    } else {
      Log::Info("[AssetBundleLoader] Could not load bundle {}, a retry will occur in {} ms.",
                bundleName, s_retryDelayMs.count());
      co_await Delay(s_retryDelayMs);
    }
  }
  co_return _bundleDict.at(bundleName);
}

AssetBundleLoader::BundlePtr AssetBundleLoader::ReadBundle(std::string_view bundleName) const {
  const std::string path =
      Engine::App::DataPath() + "/Bundles/" + GetDeviceSpecificBundleName(bundleName);
  BundlePtr bundle;
  Log::Failures([&] {
    if (Engine::Files::Exists(path)) bundle = Engine::Bundle::FromFile(path);
  });
  return bundle;
}

void AssetBundleLoader::OnBundleLoaded(const std::string& bundleName, BundlePtr bundle) {
  _bundleDict[bundleName] = bundle;
  try {
    SpriteAtlasRegistry::Instance().RegisterAtlases(bundle->Atlases(), BundleSuffix);
  } catch (const std::exception&) {
    throw std::runtime_error("Error could not able to register atlas for " + bundleName);
  }
}

Task<> AssetBundleLoader::LoadBundles(std::vector<std::string> bundles) {
  for (const std::string& name : bundles) {
    try {
      co_await LoadBundle(name);
    } catch (const std::exception&) {
      throw std::runtime_error("Error could not load bundle " + name);
    }
  }
}

void AssetBundleLoader::UnloadAllBundles(BundleNames excludeKeys) {
  std::erase_if(_bundleDict, [&](const auto& entry) {
    return std::ranges::find(excludeKeys, entry.first) == excludeKeys.end();
  });
}

bool AssetBundleLoader::IsBundleLoaded(std::string_view bundleName) const {
  return _bundleDict.contains(bundleName);
}

Prefab AssetBundleLoader::GetPrefabFromBundle(std::string_view bundleName,
                                              std::string_view assetName) const {
  const auto found = _bundleDict.find(bundleName);
  return found == _bundleDict.end() ? Prefab() : found->second->FindPrefab(assetName);
}

Prefab AssetBundleLoader::GetPrefabFromBundle(BundleNames bundleNames,
                                              std::string_view assetName) const {
  for (const std::string& name : bundleNames) {
    if (Prefab prefab = GetPrefabFromBundle(name, assetName)) return prefab;
  }
  return {};
}

Prefab AssetBundleLoader::GetPrefabFromBundle(std::string_view assetName) const {
  for (const auto& entry : _bundleDict) {
    if (Prefab prefab = entry.second->FindPrefab(assetName)) return prefab;
  }
  return {};
}

Prefab AssetBundleLoader::GetDeviceSpecificPrefabFromBundle(std::string_view bundleName,
                                                            std::string_view assetName) const {
  return GetPrefabFromBundle(bundleName, GetDeviceSpecificAssetName(assetName));
}

Prefab AssetBundleLoader::GetDeviceSpecificPrefabFromBundle(BundleNames bundleNames,
                                                            std::string_view assetName) const {
  return GetPrefabFromBundle(bundleNames, GetDeviceSpecificAssetName(assetName));
}

Prefab AssetBundleLoader::GetDeviceSpecificPrefabFromBundle(std::string_view assetName) const {
  return GetPrefabFromBundle(GetDeviceSpecificAssetName(assetName));
}

std::string AssetBundleLoader::GetDeviceSpecificAssetName(std::string_view assetName) const {
  return std::string(assetName) + BundleSuffix;
}

std::string AssetBundleLoader::GetDeviceSpecificBundleName(std::string_view bundleName) const {
  return GetDeviceSpecificAssetName(bundleName) + ".bundle";
}

Task<AssetBundleLoader::BundlePtr> AssetBundleLoader::DownloadAssetBundleFromServer(
    std::string url) {
  Engine::HttpResponse response = co_await Engine::Http::Instance().Send(
      {.Url = std::move(url), .MaxResponseBytes = s_maxDownloadBytes});
  try {
    if (response.Succeeded()) co_return Engine::Bundle::FromBytes(response.Body);
  } catch (const Engine::DataError& error) {
    response.Error = error.what();
  }
  Log::Warning("Error on get request {}", response.Error);
  co_return nullptr;
}

}  // namespace Quillbay::Utils::Loading
