#pragma once

#include "engine/prelude.h"

namespace Components::Loading {

// Starts hidden, and fades the canvas group of its own node.
class LoadingIndicator : public Component {
 public:
  // Each cancels the other's fade, whose callback is then not called.
  void Show(std::function<void()> onComplete = {});
  void Hide(std::function<void()> onComplete = {});

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  Ref<Engine::CanvasGroup> _canvasGroup;
  Seconds _fadeDuration = 0.25s;
  Seconds _fadeInDelay = 0.15s;
  Tween _tween;
};

}  // namespace Components::Loading
