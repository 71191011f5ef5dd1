#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/content/bundle.h"
#include "engine/prelude.h"

namespace Quillbay::Utils::Loading {

// Keeps the bundles of the data folder's "Bundles" by name.
class AssetBundleLoader : public Engine::Object {
 public:
  using BundlePtr = std::shared_ptr<const Engine::Bundle>;
  using BundleNames = std::span<const std::string>;

  // Appended to bundle and asset names, for content that differs between devices.
  std::string BundleSuffix;

  AssetBundleLoader();
  [[nodiscard]] static AssetBundleLoader& Instance();

  // A bundle that cannot be read is tried again until it can.
  Task<BundlePtr> LoadBundle(std::string bundleName);
  Task<> LoadBundles(std::vector<std::string> bundles);
  // What has been taken from a bundle stays usable.
  void UnloadAllBundles(BundleNames excludeKeys = {});
  [[nodiscard]] bool IsBundleLoaded(std::string_view bundleName) const;

  // Empty when no loaded bundle among those named (or among all) has it.
  [[nodiscard]] Prefab GetPrefabFromBundle(std::string_view bundleName,
                                           std::string_view assetName) const;
  [[nodiscard]] Prefab GetPrefabFromBundle(BundleNames bundleNames,
                                           std::string_view assetName) const;
  [[nodiscard]] Prefab GetPrefabFromBundle(std::string_view assetName) const;

  [[nodiscard]] Prefab GetDeviceSpecificPrefabFromBundle(std::string_view bundleName,
                                                         std::string_view assetName) const;
  [[nodiscard]] Prefab GetDeviceSpecificPrefabFromBundle(BundleNames bundleNames,
                                                         std::string_view assetName) const;
  [[nodiscard]] Prefab GetDeviceSpecificPrefabFromBundle(std::string_view assetName) const;

  [[nodiscard]] std::string GetDeviceSpecificAssetName(std::string_view assetName) const;
  [[nodiscard]] std::string GetDeviceSpecificBundleName(std::string_view bundleName) const;

  // Null on failure. The bundle is the caller's; it is not kept here.
  Task<BundlePtr> DownloadAssetBundleFromServer(std::string url);

 private:
  [[nodiscard]] BundlePtr ReadBundle(std::string_view bundleName) const;
  void OnBundleLoaded(const std::string& bundleName, BundlePtr bundle);

  std::map<std::string, BundlePtr, std::less<>> _bundleDict;
};

}  // namespace Quillbay::Utils::Loading
