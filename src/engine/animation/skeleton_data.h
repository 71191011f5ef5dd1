#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/graphics/sprite.h"

namespace Engine {

struct SkeletonData {
  static constexpr std::string_view s_section = "skeletons";

  // A bone, or a slot: a leaf that carries a picture.
  struct Joint {
    std::string Name;
    std::optional<std::size_t> Parent;
    Vec2 Position{0};
    float Rotation = 0;
    Vec2 Scale{1};
    float Alpha = 1;
    Sprite Picture;
    Rect Area;
    Color Tint;
  };

  // The bones, parents first, then the slots from back to front.
  std::vector<Joint> Joints;
  ClipSet Animations;
  // For each track of each animation, the joint that it poses.
  std::vector<std::vector<std::size_t>> Targets;
};

template <>
struct Codec<SkeletonData> {
  static void Read(const Value& value, SkeletonData& data, const ReadContext& context);
};

}  // namespace Engine
