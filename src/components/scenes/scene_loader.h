#pragma once

#include "data/scene_loader_manifest.h"
#include "engine/prelude.h"
#include "engine/scene/scenes.h"

namespace Components::Scenes {

struct SceneLoaderOptions {
  Engine::LoadSceneMode LoadMode = Engine::LoadSceneMode::Single;
  // From the start of the load to the scene's activation.
  Seconds MinWaitSeconds{0};
  // The overlay covers only single loads.
  bool ShowLoader = true;
};

// Opens scenes by alias, with their bundles. It stays across scenes, and its own node is the
// overlay that is shown meanwhile. A load runs on when its caller is gone.
class SceneLoader : public Component {
 public:
  // With the scene's name, at the end of each load.
  Event<const std::string&> OnSceneLoaded;
  // Each frame while a scene is read, from 0 to 0.9.
  Event<float> OnLoadingProgress;

  // Null before the start-up scene.
  [[nodiscard]] static Ref<SceneLoader> Instance();

  // An alias without a manifest is taken as the name of a scene that needs no bundles.
  Task<> LoadScene(std::string alias, SceneLoaderOptions options = {});
  Task<> LoadScene(const Data::SceneLoaderManifest& manifest, SceneLoaderOptions options = {});
  // Unloads every other bundle.
  Task<> LoadSceneAndDependencies(std::string sceneName, std::vector<std::string> requiredBundles,
                                  SceneLoaderOptions options = {});

  [[nodiscard]] Asset<Data::SceneLoaderManifest> GetRegisteredManifest(
      std::string_view alias) const;
  [[nodiscard]] bool AreSceneBundlesLoaded(std::string_view alias) const;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  Task<> LoadSceneAsync(std::string sceneName, SceneLoaderOptions options);
  [[nodiscard]] Seconds GetMinSecondsBeforeSceneChange(Seconds minWait) const;
  void ShowOverlay();
  Task<> HideOverlay();
  void LogSceneLoadTime(std::string_view sceneName, std::string_view phase) const;

  std::vector<Asset<Data::SceneLoaderManifest>> _manifests;
  Engine::LongSeconds _loadStartTime{0};
  // Counts the loads that have shown the overlay, so that one never hides a later one's.
  unsigned _overlayRequests = 0;
  Tween _overlayFade;
};

}  // namespace Components::Scenes
