/*
 * Reads clips from their descriptions and evaluates their tracks at a given time. Bad data throws
 * DataError, and the enclosing readers put the track or clip name in front of the message. In
 * playback a Track samples its curve and writes the result into one property of the Pose it is
 * given. Sampling depends on keys being in order of time, which is checked on reading.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace Engine {
namespace {

Clip::Track ReadTrack(const std::string& path, const Value& keys) {
  const std::size_t dot = path.rfind('.');
  try {
    // The last dot splits the path, so "wheel.left.X" gives the target "wheel.left" and the
    // property X. Without a dot, npos + 1 wraps round to 0 and the whole path is read as the
    // property.
    return {dot == std::string::npos ? "" : path.substr(0, dot),
            FromValue<Clip::Property>(path.substr(dot + 1)), FromValue<Curve>(keys)};
  } catch (const DataError& error) {
    throw DataError(path + ": " + error.what());
  }
}

Clip ReadClip(const std::string& name, const Value& description) {
  Clip clip{name};
  Value tracks = Value::Map{}, events = Value::Map{};
  Fields fields(description, {.Strict = true});
  fields("Duration", clip.Duration);
  fields("Loop", clip.Loop);
  fields("Tracks", tracks);
  fields("Events", events);
  fields.CheckAllTaken();
  // Playback wraps looping clips with fmod by the duration, which would give NaN for zero.
  if (clip.Duration <= Seconds::zero()) throw DataError("a clip needs a Duration");

  for (const auto& [path, keys] : tracks.AsMap()) clip.Tracks.push_back(ReadTrack(path, keys));
  for (const auto& [event, time] : events.AsMap()) {
    clip.Events.push_back({event, FromValue<Seconds>(time)});
    if (clip.Events.back().Time > clip.Duration)
      throw DataError("the event '" + event + "' comes after the end");
  }
  // Animator walks the events with one rising index and stops at the first that is not yet due, so
  // an unsorted list would hold back earlier events.
  std::ranges::stable_sort(clip.Events, {}, &Clip::Marker::Time);
  return clip;
}

}  // namespace

float Curve::Sample(float time) const {
  if (Keys.empty()) return time;
  // Finds the first key later than `time`, so the divisor below cannot be zero even when keys
  // share a time; two such keys make a jump. With linear easing, keys [0, 10] and [2, 30] give 20
  // at time 1.
  const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
  if (next == Keys.begin()) return next->Value;
  const Key& previous = *(next - 1);
  if (next == Keys.end()) return previous.Value;
  return Lerp(previous.Value, next->Value,
              Evaluate(next->Easing, (time - previous.Time) / (next->Time - previous.Time)));
}

void Clip::Track::Apply(Seconds time, Pose& pose) const {
  const float value = Values.Sample(time.count());
  switch (Animates) {
      // clang-format off
    case Property::X: pose.Offset.x = value; break;
    case Property::Y: pose.Offset.y = value; break;
    case Property::Scale: pose.Scale = Vec2(value); break;
    case Property::ScaleX: pose.Scale.x = value; break;
    case Property::ScaleY: pose.Scale.y = value; break;
    case Property::Rotation: pose.Rotation = value; break;
    // Back and Elastic easing overshoot their end values, which could take alpha out of range.
    case Property::Alpha: pose.Alpha = std::clamp(value, 0.f, 1.f); break;
    // Nothing goes into the pose here; Animator::Sample switches the node itself.
    case Property::Active: break;
      // clang-format on
  }
}

const Clip* ClipSet::Find(std::string_view name) const {
  const auto found = std::ranges::find(Clips, name, &Clip::Name);
  return found == Clips.end() ? nullptr : &*found;
}

void Codec<Curve>::Read(const Value& value, Curve& curve, const ReadContext&) {
  curve.Keys.clear();
  for (const Value& entry : value.AsList()) {
    const auto& parts = entry.AsList();
    if (parts.size() != 2 && parts.size() != 3)
      throw DataError("a key is [time, value] or [time, value, curve]");
    Curve::Key key{FromValue<float>(parts[0]), FromValue<float>(parts[1])};
    if (parts.size() == 3) key.Easing = FromValue<Ease>(parts[2]);
    if (!curve.Keys.empty() && key.Time < curve.Keys.back().Time)
      throw DataError("the keys are not in order of time");
    curve.Keys.push_back(key);
  }
}

void Codec<ClipSet>::Read(const Value& value, ClipSet& set, const ReadContext&) {
  for (const auto& [name, description] : value.AsMap()) {
    try {
      set.Clips.push_back(ReadClip(name, description));
    } catch (const DataError& error) {
      throw DataError(name + ": " + error.what());
    }
  }
}

}  // namespace Engine
