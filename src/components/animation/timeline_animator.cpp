/*
 * Plays clips on an animator and hands the events it raises to a registry of callbacks keyed by
 * event name. OnCreate makes that link, so callbacks can be added before or after a clip starts,
 * as long as they are there when its event comes.
 */
#include "components/animation/timeline_animator.h"

#include "engine/animation/animator.h"

namespace Components {

void TimelineAnimator::Describe(Fields& fields) { VX_FIELDS(fields, _animator); }

void TimelineAnimator::OnCreate() {
  GetAnimator().OnEvent.Add(this, &TimelineAnimator::ExecuteAnimationCallback);
}

Engine::Animator& TimelineAnimator::GetAnimator() const {
  // One of the two must exist, since callers get a reference and have no null to test for.
  return _animator ? *_animator : *GetNode().Get<Engine::Animator>();
}

bool TimelineAnimator::PlayAnimation(std::string_view name) {
  // Comes before the lookup, so this component and its animator end up enabled even when the clip
  // is not found.
  Enable();
  if (GetAnimator().Play(name)) return true;
  Log::Warning("Tried to play animation with name: {} which is not found", name);
  return false;
}

void TimelineAnimator::Enable() {
  SetEnabled(true);
  GetAnimator().SetEnabled(true);
}

void TimelineAnimator::Disable() {
  SetEnabled(false);
  GetAnimator().SetEnabled(false);
}

void TimelineAnimator::AddAnimationCallback(const std::string& callbackName,
                                            std::function<void()> action) {
  // An empty action removes the entry, so a callback left from an earlier play cannot answer for a
  // later one.
  if (action) {
    _callbacks.SetCallback(callbackName, std::move(action));
  } else {
    _callbacks.RemoveCallback(callbackName);
  }
}

void TimelineAnimator::ExecuteAnimationCallback(const std::string& callbackName) {
  _callbacks.ExecuteCallback(callbackName, true);
}

void TimelineAnimator::RemoveAllCallbacks() { _callbacks.Clear(); }

const Engine::Clip* TimelineAnimator::FindAnimation(std::string_view name) const {
  // An animator may have no set of clips, in which case no name is found.
  const auto& clips = GetAnimator().Clips;
  return clips ? clips->Find(name) : nullptr;
}

std::vector<std::string> TimelineAnimator::GetAnimateClipNames() const {
  std::vector<std::string> names;
  if (const auto& clips = GetAnimator().Clips) {
    for (const Engine::Clip& clip : clips->Clips) names.push_back(clip.Name);
  }
  return names;
}

}  // namespace Components
