/*
 * Plays animations on numbered tracks and draws a skeleton's joints in the resulting poses.
 * Animate only moves the track times on and raises OnComplete; UpdatePoses turns those times into
 * poses when the skeleton is drawn or its tracks are about to change. Tracks apply in order of
 * index, so a higher one overrides a lower one where both key the same property. Once the skeleton
 * has animated, setting an animation blends from the pose of that moment.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/skeleton_data.h"
#include "engine/graphics/painter.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

constexpr Seconds s_blendTime{0.15f};

Pose Blend(const Pose& from, const Pose& to, float t) {
  // The short way round, or a wheel would unwind all of its turns.
  const float turn = std::remainder(from.Rotation - to.Rotation, 360.f);
  // From 350 to 10 degrees `turn` is -20, so the rotation starts at -10, the same angle as 350,
  // and ends at 10.
  return {Lerp(from.Offset, to.Offset, t), Lerp(from.Scale, to.Scale, t),
          to.Rotation + turn * (1 - t), Lerp(from.Alpha, to.Alpha, t)};
}

}  // namespace

void Skeleton::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("Data", _data);
  fields("Animation", _initialAnimation);
  fields("Loop", _initialLoop);
  VX_FIELDS(fields, TimeScale);
}

void Skeleton::OnCreate() {
  // An empty skeleton stands in when no data is given, so drawing and animating need no null
  // checks.
  if (!_data) _data = std::make_shared<SkeletonData>();
  for (const auto& joint : _data->Joints) _poses.push_back({.Alpha = joint.Alpha});
  _placed.resize(_poses.size());
  if (!_initialAnimation.empty() && !SetAnimation(0, _initialAnimation, _initialLoop)) {
    throw DataError("the skeleton '" + GetNode().Name + "' has no animation '" + _initialAnimation +
                    "'");
  }
}

bool Skeleton::HasAnimation(std::string_view name) const {
  return _data && _data->Animations.Find(name);
}

bool Skeleton::SetAnimation(int trackIndex, std::string_view name, bool loop) {
  if (!HasAnimation(name)) return false;
  // Before the first Animate there is no blend, and the initial animation starts in its own first
  // pose. Later, the current pose must be worked out before the tracks change, because it is
  // computed from them.
  if (_hasAnimated) {
    UpdatePoses();
    _blendFrom = _poses;
    _blendLeft = s_blendTime;
  }
  const auto animation =
      static_cast<std::size_t>(_data->Animations.Find(name) - _data->Animations.Clips.data());
  auto place = std::ranges::lower_bound(_tracks, trackIndex, {}, &Track::Index);
  // Setting an animation on a track in use replaces the old one and starts from time zero, even
  // when it is the same animation.
  if (place != _tracks.end() && place->Index == trackIndex) place = _tracks.erase(place);
  _tracks.insert(place, {trackIndex, animation, loop});
  return true;
}

void Skeleton::ClearTracks() {
  // With no tracks left UpdatePoses returns early, so what is worked out here is the pose that
  // stays.
  UpdatePoses();
  _tracks.clear();
}

void Skeleton::RewindTracks() {
  // Rebuilding a track from these three members puts Time back to zero and Finished to false.
  for (Track& track : _tracks) track = {track.Index, track.Animation, track.Loop};
}

std::string_view Skeleton::CurrentAnimation() const {
  if (_tracks.empty()) return {};
  return _data->Animations.Clips[_tracks.front().Animation].Name;
}

void Skeleton::Animate() {
  _hasAnimated = true;
  _blendLeft = std::max(_blendLeft - Time::Delta(), Seconds::zero());
  // By index, since a listener may set or clear tracks.
  for (std::size_t i = 0; i < _tracks.size(); ++i) {
    Track& track = _tracks[i];
    if (track.Finished) continue;
    const Clip& clip = _data->Animations.Clips[track.Animation];
    track.Time += Time::Delta() * TimeScale;
    if (track.Time < clip.Duration) continue;
    track.Finished = !track.Loop;
    // With a duration of 1 s and a time of 1.25 s, a looping track goes on from 0.25 and any other
    // is held at 1.
    track.Time =
        track.Loop ? Seconds(std::fmod(track.Time.count(), clip.Duration.count())) : clip.Duration;
    // The track is fully updated before this call, since a listener that sets or clears tracks can
    // leave `track` dangling.
    OnComplete.Raise({track.Index, clip.Name});
  }
}

void Skeleton::UpdatePoses() const {
  if (_tracks.empty()) return;
  // Tracks write only what they key, so each update starts again from rest. Alpha starts from the
  // joint's own value because Draw uses the pose's alpha in its place, whereas it combines offset,
  // rotation and scale with the joint's.
  for (std::size_t i = 0; i < _poses.size(); ++i) _poses[i] = {.Alpha = _data->Joints[i].Alpha};
  for (const Track& track : _tracks) {
    const auto& keyed = _data->Animations.Clips[track.Animation].Tracks;
    const auto& targets = _data->Targets[track.Animation];
    for (std::size_t i = 0; i < keyed.size(); ++i) keyed[i].Apply(track.Time, _poses[targets[i]]);
  }
  if (_blendLeft == Seconds::zero()) return;
  for (std::size_t i = 0; i < _poses.size(); ++i) {
    // With 0.05 s left of the 0.15 s, the new pose has a weight of 2/3.
    _poses[i] = Blend(_blendFrom[i], _poses[i], 1 - _blendLeft / s_blendTime);
  }
}

void Skeleton::Draw(Painter& painter) const {
  UpdatePoses();
  for (std::size_t i = 0; i < _poses.size(); ++i) {
    const SkeletonData::Joint& joint = _data->Joints[i];
    const Pose& pose = _poses[i];
    auto& [transform, alpha] = _placed[i];
    transform = Transform::From(joint.Position + pose.Offset, joint.Rotation + pose.Rotation,
                                joint.Scale * pose.Scale);
    alpha = pose.Alpha;
    if (joint.Parent) {
      // AddJoint accepts only an earlier joint as parent, so the parent's placement for this draw
      // is ready.
      transform = _placed[*joint.Parent].first * transform;
      alpha *= _placed[*joint.Parent].second;
    }
    const Engine::Color tint{Color.R * joint.Tint.R, Color.G * joint.Tint.G, Color.B * joint.Tint.B,
                             Color.A * joint.Tint.A * alpha};
    painter.DrawSprite(joint.Picture, joint.Area, tint, transform);
  }
}

}  // namespace Engine
