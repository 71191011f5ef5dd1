/*
 * Tests loading bundles from disk and from a loopback server. The fixture makes the temporary
 * folder the data folder, so a test can ship, damage or withhold bundle files and watch the loader
 * react. BundleWith builds the bytes of such a file, which serve as a download too.
 */
#include "utils/loading/asset_bundle_loader.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/graphics/texture.h"
#include "support/loopback_server.h"
#include "support/runtime_test.h"

namespace Quillbay::Utils::Loading {
namespace {

using Json = nlohmann::json;

// A bundle that holds one template and an atlas of the same name.
std::string BundleWith(const std::string& name) {
  // Each document is encoded to CBOR on its own and embedded as binary, so the bundle is CBOR
  // within CBOR.
  const auto section = [&](const Json& document) {
    return Json{{name, {{"source", "test"}, {"data", Json::binary(Json::to_cbor(document))}}}};
  };
  const Json node{
      {"name", name}, {"at", "test:1"}, {"components", Json::array()}, {"children", Json::array()}};
  const auto bytes = Json::to_cbor({{"templates", section(node)}, {"atlases", section(0)}});
  return {bytes.begin(), bytes.end()};
}

class AssetBundleLoaderTest : public Testing::RuntimeTest {
 protected:
  AssetBundleLoaderTest() {
    // The real Main.bundle is linked in before Relaunch, since the new runtime starts with the
    // changed DataPath.
    std::filesystem::create_symlink(Options.DataPath + "/Main.bundle",
                                    Folder.Path() + "/Main.bundle");
    Options.DataPath = Folder.Path();
    Relaunch();
  }

  void Ship(const std::string& bundle, const std::string& bytes) {
    Engine::Files::Replace(Folder.Path() + "/Bundles/" + bundle + ".bundle", bytes);
  }
  static AssetBundleLoader& Loader() { return AssetBundleLoader::Instance(); }
};

TEST_F(AssetBundleLoaderTest, KeepsBundlesUntilASceneNoLongerListsThem) {
  Ship("forest", BundleWith("Tree"));
  Ship("sea", BundleWith("Wave"));
  Await(Loader().LoadBundles({"forest", "sea"}));
  const std::vector<std::string> next{"desert", "sea"};
  const Prefab tree = Loader().GetPrefabFromBundle("Tree");
  EXPECT_TRUE(Loader().GetDeviceSpecificPrefabFromBundle(next, "Wave"));
  // Tree is loaded, but only the listed bundles are searched, and forest is not among them.
  EXPECT_FALSE(Loader().GetPrefabFromBundle(next, "Tree"));

  Loader().UnloadAllBundles(next);
  EXPECT_TRUE(Loader().LoadBundle("sea").IsDone());
  EXPECT_FALSE(Loader().IsBundleLoaded("forest"));
  EXPECT_FALSE(Loader().GetPrefabFromBundle("forest", "Tree"));
  // A prefab fetched earlier outlives its unloaded bundle.
  EXPECT_EQ(tree.Instantiate().Name, "Tree");
}

TEST_F(AssetBundleLoaderTest, RetriesAMissingOrDamagedBundleUntilItCanBeRead) {
  const auto load = Loader().LoadBundle("forest");
  Run(2s);
  // Two seconds hold the attempt at 0 s and the retry at 1.5 s.
  EXPECT_EQ(Logged.Count("Could not load bundle forest, a retry will occur in 1500 ms."), 2);

  // The first 20 bytes are no complete bundle, and the load goes on retrying as for a missing
  // file.
  Ship("forest", BundleWith("Tree").substr(0, 20));
  Run(2s);
  EXPECT_TRUE(load.IsRunning());

  Ship("forest", BundleWith("Tree"));
  EXPECT_TRUE(Await(load)->FindPrefab("Tree"));
}

TEST_F(AssetBundleLoaderTest, AnAtlasAskedForEarlyArrivesWithItsBundle) {
  Loader().BundleSuffix = "_hd";
  // Both the file and the atlas carry the suffix, while the requests name plain forest and leaves.
  Ship("forest_hd", BundleWith("leaves_hd"));
  std::string bound;
  Engine::OnAtlasRequested().Raise("leaves", [&](const auto& atlas) { bound = atlas->Name; });
  Step(5);
  EXPECT_EQ(bound, "");

  Await(Loader().LoadBundle("forest"));
  Step();
  EXPECT_EQ(bound, "leaves_hd");
  EXPECT_EQ(Logged.Problems().size(), 2u);
}

TEST_F(AssetBundleLoaderTest, ADownloadGivesABundleOrAWarning) {
  const Testing::LoopbackServer server([](const auto& request) {
    return Testing::LoopbackServer::Response{.Body = request.Path == "/good" ? BundleWith("Tree")
                                                                             : "junk"};
  });
  EXPECT_TRUE(Await(Loader().DownloadAssetBundleFromServer(server.Url("/good"))));
  // Junk comes with the same status as the good bundle, so only its content can make it fail.
  EXPECT_FALSE(Await(Loader().DownloadAssetBundleFromServer(server.Url("/bad"))));
  EXPECT_EQ(Logged.Count("Error on get request "), 1);
}

}  // namespace
}  // namespace Quillbay::Utils::Loading
