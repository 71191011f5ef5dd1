/*
 * Plays a clip by binding its tracks to nodes once, then writing sampled values into those nodes'
 * poses as time advances. Play makes the bindings and shows the first pose; Animate moves the time
 * on, samples, and raises the events that have come due. Listeners and node hooks may call Play or
 * Reset in the middle of this, so a run counter tells whether the clip being worked on is still
 * the current one.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace Engine {

void Animator::Describe(Fields& fields) { VX_FIELDS(fields, Clips, AutoPlay); }

void Animator::OnCreate() {
  if (!AutoPlay.empty() && !(Clips && Clips->Find(AutoPlay))) {
    throw DataError("the node '" + GetNode().Name + "' has no clip '" + AutoPlay + "' to play");
  }
}

void Animator::OnShow() {
  // Showing the node again restarts AutoPlay from its beginning, but leaves another clip that is
  // still playing alone.
  if (!AutoPlay.empty() && (!_playing || _clip->Name == AutoPlay)) Play(AutoPlay);
}

bool Animator::Play(std::string_view name) {
  const Clip* clip = Clips ? Clips->Find(name) : nullptr;
  if (!clip) return false;

  // The new clip may not animate the same nodes, and those it leaves out would keep the old clip's
  // last pose.
  for (const Binding& binding : _bindings) {
    if (binding.Target) binding.Target->Pose = {};
  }
  _bindings.clear();
  for (const Clip::Track& track : clip->Tracks) {
    if (const auto target = FindTarget(track)) {
      _bindings.push_back({&track, target, target->IsActive()});
    } else {
      Log::Warning("The clip {} finds no node '{}' below '{}'.", name, track.Target,
                   GetNode().Name);
    }
  }
  _clip = clip;
  _time = {};
  _nextEvent = 0;
  _playing = true;
  ++_run;
  Sample();
  return true;
}

void Animator::Reset() {
  _playing = false;
  ++_run;
  // The list is emptied before the loop, so a hook run by SetActive can call Play without
  // disturbing the iteration.
  for (const Binding& binding : std::exchange(_bindings, {})) {
    if (!binding.Target) continue;
    binding.Target->Pose = {};
    if (binding.Track->Animates == Clip::Property::Active)
      binding.Target->SetActive(binding.WasActive);
  }
}

Ref<Node> Animator::FindTarget(const Clip::Track& track) const {
  return track.Target.empty() ? Ref<Node>(GetNode()) : GetNode().Find(track.Target);
}

void Animator::Animate() {
  if (!_playing) return;
  const Seconds time = _time + Time::Delta();
  const bool ended = time >= _clip->Duration;
  _time = std::min(time, _clip->Duration);
  _playing = !ended || _clip->Loop;
  Sample();
  // The end is sampled and its events raised before a loop wraps. With a Duration of 1 s and a
  // time of 1.2 s, _time is first 1 and then 0.2; events up to 0.2 wait for the next Animate.
  if (RaiseDueEvents() && ended && _playing) {
    _time = Seconds(std::fmod(time.count(), _clip->Duration.count()));
    _nextEvent = 0;
    Sample();
  }
}

void Animator::Sample() {
  // By index, since showing a node runs hooks that may play another clip.
  for (std::size_t i = 0; i < _bindings.size(); ++i) {
    const Clip::Track& track = *_bindings[i].Track;
    Node* target = _bindings[i].Target.Get();
    if (!target) continue;
    track.Apply(_time, target->Pose);
    if (track.Animates != Clip::Property::Active) continue;
    const auto& keys = track.Values.Keys;
    const auto next = std::ranges::upper_bound(keys, _time.count(), {}, &Curve::Key::Time);
    // The last key at or before the current time decides, with no easing between keys. Before the
    // first key the node stays as it is.
    if (next != keys.begin()) target->SetActive((next - 1)->Value > 0);
  }
}

bool Animator::RaiseDueEvents() {
  const unsigned run = _run;
  while (run == _run && _nextEvent < _clip->Events.size() &&
         _clip->Events[_nextEvent].Time <= _time) {
    const std::string& name = _clip->Events[_nextEvent++].Name;
    Log::Failures([&] { OnEvent.Raise(name); });
  }
  return run == _run;
}

}  // namespace Engine
