/*
 * Passes requests for animation, speed and opacity to the skeleton found in OnCreate. SetAnimation
 * keeps one completion callback per track, and the skeleton's completion event takes it out again
 * and runs it. Fade drives SetOpacity from a tween, so the two share the remembered opacity.
 */
#include "components/animation/spine_animation_controller.h"

#include "engine/animation/skeleton.h"
#include "engine/ui/canvas.h"

namespace Components {

void SpineAnimationController::OnCreate() {
  _canvasGroup = GetNode().Get<Engine::CanvasGroup>();
  Skeleton = GetNode().FindBelow<Engine::Skeleton>();
  if (!Skeleton) return;
  AnimationName = GetActiveAnimationName();
  Skeleton->OnComplete.Add(this, [this](const auto& entry) { OnTrackComplete(entry.TrackIndex); });
}

void SpineAnimationController::Initialize(const std::string& animationName) {
  if (!animationName.empty()) SetAnimation(animationName, true);
}

void SpineAnimationController::SetAnimation(const std::string& name, bool loop, int trackIndex,
                                            std::function<void()> onComplete) {
  if (!Skeleton || !Skeleton->SetAnimation(trackIndex, name, loop)) {
    Log::Warning("{} could not play the animation \"{}\"", GetNode().Name, name);
    return;
  }
  AnimationName = name;
  // An empty function is stored as well, which drops the callback of the animation that this one
  // replaces.
  _trackCompleteDelegates[trackIndex] = std::move(onComplete);
}

void SpineAnimationController::OnTrackComplete(int trackIndex) {
  // Taken out of the map before it runs, because the callback may call SetAnimation for the same
  // track and the entry stored then must survive. A looping track completes again later and finds
  // no entry.
  const auto pending = _trackCompleteDelegates.extract(trackIndex);
  if (pending && pending.mapped()) pending.mapped()();
}

void SpineAnimationController::StopAnimation() {
  if (Skeleton) Skeleton->ClearTracks();
}

void SpineAnimationController::SetTimeScale(float timeScale) {
  if (Skeleton) Skeleton->TimeScale = timeScale;
}

void SpineAnimationController::RestartAnimation() {
  if (Skeleton) Skeleton->RewindTracks();
}

bool SpineAnimationController::HasAnimation(std::string_view name) const {
  return Skeleton && Skeleton->HasAnimation(name);
}

std::string SpineAnimationController::GetActiveAnimationName() const {
  return std::string(Skeleton ? Skeleton->CurrentAnimation() : "");
}

void SpineAnimationController::SetOpacity(float opacity) {
  _opacity = opacity;
  // With a canvas group on the node, the skeleton's own colour is left as it is.
  if (_canvasGroup) {
    _canvasGroup->Alpha = opacity;
  } else if (Skeleton) {
    Skeleton->Color.A = opacity;
  }
}

void SpineAnimationController::Fade(float to, Seconds duration, Seconds delay,
                                    std::function<void()> onComplete,
                                    std::function<void()> onStart) {
  Tween::CancelAll(GetNode());
  // A fade cancelled at 0.4 leaves _opacity at 0.4, so the next one goes on from there without a
  // jump.
  const Tween fade =
      Tween::Value(GetNode(), _opacity, to, duration, [this](float value) { SetOpacity(value); });
  fade.After(delay).OnComplete(std::move(onComplete));
  if (onStart) fade.OnStart(std::move(onStart));
}

}  // namespace Components
