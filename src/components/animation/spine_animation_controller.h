#pragma once

#include <map>

#include "engine/prelude.h"

namespace Engine {
class Skeleton;
}

namespace Components {

// Drives the first skeleton on its node or below it.
class SpineAnimationController : public Component {
 public:
  Ref<Engine::Skeleton> Skeleton;
  // The animation last set, or else the authored one.
  std::string AnimationName;

  // Loops that animation on track 0; an empty name does nothing.
  virtual void Initialize(const std::string& animationName);
  // The callback replaces the one pending on that track and runs once, at the first completion. An
  // unknown name logs a warning and changes nothing.
  void SetAnimation(const std::string& name, bool loop, int trackIndex = 0,
                    std::function<void()> onComplete = {});
  void StopAnimation();
  void PauseAnimation() { SetTimeScale(0); }
  void ResumeAnimation(float timeScale = 1) { SetTimeScale(timeScale); }
  void SetTimeScale(float timeScale);
  void RestartAnimation();
  [[nodiscard]] bool HasAnimation(std::string_view name) const;
  // Empty when there is none.
  [[nodiscard]] std::string GetActiveAnimationName() const;

  void SetOpacity(float opacity);
  // Cancels every tween of the node first.
  void Fade(float to, Seconds duration, Seconds delay = 0s, std::function<void()> onComplete = {},
            std::function<void()> onStart = {});

 protected:
  void OnCreate() override;

 private:
  void OnTrackComplete(int trackIndex);

  float _opacity = 1;
  Ref<Engine::CanvasGroup> _canvasGroup;
  std::map<int, std::function<void()>> _trackCompleteDelegates;
};

}  // namespace Components
