#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/fields.h"

namespace Engine {

// Keyframes. As a field: [[time, value], [time, value, curve], ...].
struct Curve {
  struct Key {
    float Time = 0;
    float Value = 0;
    // Leads into this key.
    Ease Easing = Ease::InOutSine;
  };
  std::vector<Key> Keys;

  // Holds the first and the last value beyond the ends; an empty curve gives `time` back.
  [[nodiscard]] float Sample(float time) const;
};

// One animation, of a node tree or of a skeleton.
struct Clip {
  enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Active };

  struct Track {
    std::string Target;
    Property Animates = Property::X;
    Curve Values;

    void Apply(Seconds time, Pose& pose) const;
  };
  struct Marker {
    std::string Name;
    Seconds Time{0};
  };

  std::string Name;
  Seconds Duration{0};
  bool Loop = false;
  std::vector<Track> Tracks;
  // In order of time.
  std::vector<Marker> Events;
};
VX_ENUM(Clip::Property, X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Active)

struct ClipSet {
  static constexpr std::string_view s_section = "clips";

  std::vector<Clip> Clips;

  [[nodiscard]] const Clip* Find(std::string_view name) const;
};

template <>
struct Codec<Curve> {
  static void Read(const Value& value, Curve& curve, const ReadContext&);
};
template <>
struct Codec<ClipSet> {
  static void Read(const Value& value, ClipSet& set, const ReadContext&);
};

}  // namespace Engine
