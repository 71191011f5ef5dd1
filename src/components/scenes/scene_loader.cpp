/*
 * Runs a scene load as a chain of coroutines: other bundles are unloaded, the required ones
 * loaded, the scene read but held back, the minimum wait served, and activation allowed. A covered
 * load shows the overlay before all this and fades it out afterwards; OnSceneLoaded comes last.
 * Both LoadScene forms end in LoadSceneAndDependencies, which sets _loadStartTime for the wait and
 * the log.
 */
#include "components/scenes/scene_loader.h"

#include <algorithm>

#include "components/scenes/loading_indicator.h"
#include "engine/ui/canvas.h"
#include "utils/loading/asset_bundle_loader.h"

namespace Components::Scenes {
namespace {

using Quillbay::Utils::Loading::AssetBundleLoader;

// Progress at which LoadSceneAsync takes the held scene as read and stops polling.
constexpr float s_readyProgress = 0.9f;
constexpr auto s_overlayLinger = 100ms;

}  // namespace

Ref<SceneLoader> SceneLoader::Instance() { return Engine::Service<Ref<SceneLoader>>(); }

void SceneLoader::Describe(Fields& fields) { VX_FIELDS(fields, _manifests); }

void SceneLoader::OnCreate() {
  // The first loader stays registered; a later one destroys its own node and must return before it
  // replaces the service.
  if (Instance()) {
    GetNode().Destroy();
    return;
  }
  Engine::Service<Ref<SceneLoader>>() = this;
  GetNode().KeepAcrossScenes();
}

void SceneLoader::Start() {
  // Nothing in this class hides the indicator again: it comes and goes with the overlay's node.
  if (const auto indicator = GetNode().FindBelow<Loading::LoadingIndicator>()) indicator->Show();
}

Task<> SceneLoader::LoadScene(std::string alias, SceneLoaderOptions options) {
  if (const auto manifest = GetRegisteredManifest(alias)) return LoadScene(*manifest, options);
  return LoadSceneAndDependencies(std::move(alias), {}, options);
}

Task<> SceneLoader::LoadScene(const Data::SceneLoaderManifest& manifest,
                              SceneLoaderOptions options) {
  // The name and bundles are copied into by-value parameters, so the running load does not depend
  // on the manifest reference.
  return LoadSceneAndDependencies(manifest.SceneName, manifest.RequiredBundles, options);
}

Task<> SceneLoader::LoadSceneAndDependencies(std::string sceneName,
                                             std::vector<std::string> requiredBundles,
                                             SceneLoaderOptions options) {
  // Settled once, so that showing and hiding the overlay stay paired.
  const bool covered = options.ShowLoader && options.LoadMode == Engine::LoadSceneMode::Single;
  if (covered) ShowOverlay();
  _loadStartTime = Time::Now();

  auto& bundles = AssetBundleLoader::Instance();
  bundles.UnloadAllBundles(requiredBundles);
  co_await bundles.LoadBundles(requiredBundles);
  co_await LoadSceneAsync(sceneName, options);

  if (covered) co_await HideOverlay();
  OnSceneLoaded.Raise(sceneName);
}

Task<> SceneLoader::LoadSceneAsync(std::string sceneName, SceneLoaderOptions options) {
  Log::Info("Scene \"{}\" started loading", sceneName);
  const auto load = Engine::Scenes::LoadHeld(sceneName, options.LoadMode);
  co_await Until([&] {
    OnLoadingProgress.Raise(load->Progress());
    return load->Progress() >= s_readyProgress;
  });
  LogSceneLoadTime(sceneName, "loaded");

  const auto remaining = GetMinSecondsBeforeSceneChange(options.MinWaitSeconds);
  if (remaining > 0s) co_await Delay(remaining);
  LogSceneLoadTime(sceneName, "activated");
  load->AllowActivation();
}

Seconds SceneLoader::GetMinSecondsBeforeSceneChange(Seconds minWait) const {
  // Bundle loading counts towards the wait: with a minimum of 0.5 s and 0.2 s gone, 0.3 s remain;
  // after 0.8 s, none.
  return std::max<Seconds>(minWait - (Time::Now() - _loadStartTime), 0s);
}

void SceneLoader::ShowOverlay() {
  ++_overlayRequests;
  // A fade still running from an earlier load would go on lowering the alpha that is set next.
  _overlayFade.Cancel();
  if (const auto group = GetNode().Get<Engine::CanvasGroup>()) group->Alpha = 1;
  GetNode().SetActive(true);
}

Task<> SceneLoader::HideOverlay() {
  const unsigned request = _overlayRequests;
  co_await EndOfFrame();
  if (const auto group = GetNode().Get<Engine::CanvasGroup>())
    _overlayFade = Tween::Fade(*group, 0, s_overlayLinger).Eased(Ease::InQuad);
  co_await Delay(s_overlayLinger);
  // If a load took request 1 and another has since made it 2, the node stays active for the later
  // one.
  if (request == _overlayRequests) GetNode().SetActive(false);
}

Asset<Data::SceneLoaderManifest> SceneLoader::GetRegisteredManifest(std::string_view alias) const {
  const auto found = std::ranges::find(_manifests, alias, &Data::SceneLoaderManifest::Alias);
  return found == _manifests.end() ? nullptr : *found;
}

bool SceneLoader::AreSceneBundlesLoaded(std::string_view alias) const {
  const auto manifest = GetRegisteredManifest(alias);
  // True for an unknown alias, which LoadScene treats as needing no bundles, and for an empty
  // bundle list.
  return !manifest || std::ranges::all_of(manifest->RequiredBundles, [](const auto& bundle) {
    return AssetBundleLoader::Instance().IsBundleLoaded(bundle);
  });
}

void SceneLoader::LogSceneLoadTime(std::string_view sceneName, std::string_view phase) const {
  const auto taken = std::chrono::floor<std::chrono::milliseconds>(Time::Now() - _loadStartTime);
  Log::Info("Scene {} \"{}\". Time taken = {} ms.", phase, sceneName, taken.count());
}

}  // namespace Components::Scenes
