#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/content/asset.h"
#include "engine/core/event.h"
#include "engine/graphics/visual.h"

namespace Engine {

struct SkeletonData;

// Draws and animates a skeleton, measured in canvas pixels. Color tints all of its slots.
class Skeleton final : public Graphic {
 public:
  struct TrackEntry {
    int TrackIndex = 0;
    std::string AnimationName;
  };

  float TimeScale = 1;
  // At the end of an animation, and of each turn of a looping one.
  Event<const TrackEntry&> OnComplete;

  [[nodiscard]] bool HasAnimation(std::string_view name) const;
  // False, and no change, when there is no such animation. A finished one holds its last pose.
  bool SetAnimation(int trackIndex, std::string_view name, bool loop);
  // The skeleton keeps the pose it has.
  void ClearTracks();
  void RewindTracks();
  // The animation on the lowest track in use; empty when there is none.
  [[nodiscard]] std::string_view CurrentAnimation() const;

  // Data names the skeleton; Animation, if given, is set on track 0 and loops unless Loop is false.
  void Describe(Fields& fields) override;
  void Draw(Painter& painter) const override;

 protected:
  void OnCreate() override;
  void Animate() override;

 private:
  struct Track {
    int Index;
    std::size_t Animation;
    bool Loop;
    Seconds Time{0};
    bool Finished = false;
  };

  void UpdatePoses() const;

  Asset<SkeletonData> _data;
  std::string _initialAnimation;
  bool _initialLoop = true;
  // In order of index.
  std::vector<Track> _tracks;
  std::vector<Pose> _blendFrom;
  Seconds _blendLeft{0};
  bool _hasAnimated = false;
  // Worked out only when they are looked at.
  mutable std::vector<Pose> _poses;
  mutable std::vector<std::pair<Transform, float>> _placed;
};

}  // namespace Engine
