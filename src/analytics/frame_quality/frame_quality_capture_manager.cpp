/*
 * Runs captures for screens and announces them when they end. The single instance sits on a node
 * that is kept across scenes, so it can complete captures when the scene changes. Update feeds the
 * active captures, and StopCapture takes one out and may raise OnCaptureComplete.
 */
#include "analytics/frame_quality/frame_quality_capture_manager.h"

#include "engine/core/service.h"
#include "engine/scene/scenes.h"

namespace Services::Analytics {

FrameQualityCaptureManager& FrameQualityCaptureManager::Instance() {
  auto& instance = Engine::Service<Engine::Ref<FrameQualityCaptureManager>>();
  if (!instance) {
    Engine::Node& node = Engine::Scenes::SceneRoot().AddChild("~FrameQualityCaptureManager");
    node.KeepAcrossScenes();
    instance = node.Add<FrameQualityCaptureManager>();
  }
  return *instance;
}

FrameQualityCapture& FrameQualityCaptureManager::StartCapture(const std::string& context,
                                                              FrameQualityCaptureOptions options) {
  // The reference points into the map and is good until the capture stops.
  return _activeCaptures.insert_or_assign(context, FrameQualityCapture(options)).first->second;
}

void FrameQualityCaptureManager::StopCapture(const std::string& context, bool triggerComplete) {
  // Taken out before the event is raised, so a listener may start a new capture under the same
  // name. An unknown context gives an empty handle and raises nothing.
  const auto stopped = _activeCaptures.extract(context);
  if (stopped && triggerComplete) OnCaptureComplete.Raise(stopped.key(), stopped.mapped());
}

const FrameQualityCapture* FrameQualityCaptureManager::GetCapture(
    const std::string& context) const {
  const auto found = _activeCaptures.find(context);
  return found == _activeCaptures.end() ? nullptr : &found->second;
}

void FrameQualityCaptureManager::OnCreate() {
  Engine::Scenes::OnActiveChanged().Add(this, &FrameQualityCaptureManager::OnSceneChanged);
}

void FrameQualityCaptureManager::Update() {
  for (auto& [context, capture] : _activeCaptures) capture.Update();
}

void FrameQualityCaptureManager::OnSceneChanged() {
  // The names are collected first because StopCapture erases from the map, which would invalidate
  // the iterator of this loop.
  std::vector<std::string> ending;
  for (const auto& [context, capture] : _activeCaptures) {
    if (capture.Options().StopOnSceneChange) ending.push_back(context);
  }
  for (const std::string& context : ending) StopCapture(context, true);
}

}  // namespace Services::Analytics
