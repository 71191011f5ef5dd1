/*
 * Fades a canvas group in and out as a loading sign. Show and Hide share _tween, and each cancels
 * the running fade before it starts its own, so the latest call decides the outcome.
 */
#include "components/scenes/loading_indicator.h"

#include "engine/ui/canvas.h"

namespace Components::Loading {

void LoadingIndicator::Describe(Fields& fields) { VX_FIELDS(fields, _fadeDuration, _fadeInDelay); }

void LoadingIndicator::OnCreate() {
  _canvasGroup = GetNode().Get<Engine::CanvasGroup>();
  GetNode().SetActive(false);
}

void LoadingIndicator::Show(std::function<void()> onComplete) {
  GetNode().SetActive(true);
  if (!_canvasGroup) return;
  _tween.Cancel();
  // Starts from transparent even when it interrupts a fade-out, so a Hide within _fadeInDelay
  // means that nothing was seen.
  _canvasGroup->Alpha = 0;
  _tween = Tween::Fade(*_canvasGroup, 1, _fadeDuration)
               .After(_fadeInDelay)
               .OnComplete(std::move(onComplete));
}

void LoadingIndicator::Hide(std::function<void()> onComplete) {
  if (!_canvasGroup) {
    GetNode().SetActive(false);
    return;
  }
  _tween.Cancel();
  _tween = Tween::Fade(*_canvasGroup, 0, _fadeDuration)
               .OnComplete([this, onComplete = std::move(onComplete)] {
                 // The node stays active until the fade has ended, and is already inactive when
                 // onComplete runs.
                 GetNode().SetActive(false);
                 if (onComplete) onComplete();
               });
}

}  // namespace Components::Loading
