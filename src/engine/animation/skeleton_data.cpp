/*
 * Reads a skeleton into one flat list of joints and resolves names to indices, so that posing and
 * drawing need no search by name. Bones are added first, then slots, and the animations' tracks
 * are matched last, when every joint is known. Unknown and repeated names throw DataError.
 */
#include "engine/animation/skeleton_data.h"

#include <algorithm>

namespace Engine {
namespace {

using Joint = SkeletonData::Joint;

std::size_t IndexOf(const std::vector<Joint>& joints, const std::string& name) {
  const auto found = std::ranges::find(joints, name, &Joint::Name);
  if (found == joints.end()) throw DataError("unknown bone or slot '" + name + "'");
  return static_cast<std::size_t>(found - joints.begin());
}

void AddJoint(std::vector<Joint>& joints, const Value& description, bool isSlot) {
  Joint joint;
  std::string parent;
  std::optional<Vec2> size;
  Fields fields(description, {.Strict = true});
  fields("Name", joint.Name);
  fields(isSlot ? "Bone" : "Parent", parent);
  fields("Position", joint.Position);
  fields("Rotation", joint.Rotation);
  fields("Scale", joint.Scale);
  fields("Alpha", joint.Alpha);
  if (isSlot) {
    fields("Sprite", joint.Picture);
    fields("Color", joint.Tint);
    fields("Size", size);
  }
  fields.CheckAllTaken();

  // Bones and slots share one set of names, because a track addresses either by name alone.
  if (std::ranges::count(joints, joint.Name, &Joint::Name) > 0)
    throw DataError("'" + joint.Name + "' is there twice");
  // Only joints already in the list can be found, so a parent listed after its child is an error
  // and cycles cannot arise.
  if (!parent.empty()) joint.Parent = IndexOf(joints, parent);
  const Rect bounds = joint.Picture.Bounds();
  // A picture of 100 by 50 with a Size of 200 by 50 is stretched by 2 and 1.
  const Vec2 stretch = size ? *size / joint.Picture.Size() : Vec2(1);
  joint.Area = {bounds.Min * stretch, bounds.Max * stretch};
  joints.push_back(std::move(joint));
}

}  // namespace

void Codec<SkeletonData>::Read(const Value& value, SkeletonData& data, const ReadContext& context) {
  std::vector<Value> bones, slots;
  Fields fields(value, context);
  fields("Bones", bones);
  fields("Slots", slots);
  fields("Animations", data.Animations);
  fields.CheckAllTaken();

  for (const Value& bone : bones) AddJoint(data.Joints, bone, false);
  for (const Value& slot : slots) AddJoint(data.Joints, slot, true);
  for (const Clip& animation : data.Animations.Clips) {
    // Targets runs parallel to the animations and their tracks; Skeleton::UpdatePoses pairs them
    // by index.
    auto& targets = data.Targets.emplace_back();
    for (const Clip::Track& track : animation.Tracks)
      targets.push_back(IndexOf(data.Joints, track.Target));
  }
}

}  // namespace Engine
