#pragma once

#include <map>
#include <string>

#include "analytics/frame_quality/frame_quality_capture.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Services::Analytics {

// Feeds a capture for each screen. A screen only starts its own; leaving the scene completes it.
class FrameQualityCaptureManager : public Engine::Component {
 public:
  Engine::Event<const std::string&, const FrameQualityCapture&> OnCaptureComplete;

  [[nodiscard]] static FrameQualityCaptureManager& Instance();

  // A capture that already runs under that name is dropped without completing.
  FrameQualityCapture& StartCapture(const std::string& context,
                                    FrameQualityCaptureOptions options = {});
  void StopCapture(const std::string& context, bool triggerComplete);
  // Null when none runs under that name.
  [[nodiscard]] const FrameQualityCapture* GetCapture(const std::string& context) const;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void OnSceneChanged();

  std::map<std::string, FrameQualityCapture> _activeCaptures;
};

}  // namespace Services::Analytics
