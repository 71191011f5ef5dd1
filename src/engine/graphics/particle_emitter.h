#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/graphics/visual.h"

namespace Engine {

// Lengths are in the node's own units. A Vec2 marked as a range is [min, max].
class ParticleEmitter final : public Visual {
 public:
  struct Burst {
    Seconds Time{0};
    int MinCount = 10;
    int MaxCount = 10;

    void Describe(Fields& fields);
  };

  // Each particle takes one of each at random.
  std::vector<Sprite> Sprites;
  std::vector<Color> Colors{Color{}};

  std::vector<Burst> Bursts;
  // Particles a second, for Duration.
  float Rate = 0;
  Seconds Duration{1};
  bool Loop = false;
  bool PlayOnShow = true;

  // The box around the node in which particles start.
  Vec2 Area{0};
  float Direction = 90;
  float Spread = 360;
  Vec2 Lifetime{1};  // range
  Vec2 Speed{100};   // range
  Vec2 Size{20};     // range of widths
  Vec2 Spin{0};      // range, degrees a second
  // Downward.
  float Gravity = 0;
  float Drag = 0;
  // The factor on Size at the end of a life.
  float EndScale = 1;
  // The last part of a life, over which a particle fades.
  float FadeOut = 0.3f;
  // Tumbles a second, as of paper.
  float Flutter = 0;

  // Starts emitting from the beginning; particles in the air stay.
  void Play();
  void Stop();
  [[nodiscard]] bool IsPlaying() const { return _emitting || !_particles.empty(); }

  void Describe(Fields& fields) override;
  void Draw(Painter& painter) const override;

 protected:
  void OnShow() override;
  void OnHide() override;
  void Animate() override;

 private:
  struct Particle {
    Vec2 Position, Velocity;
    float Age, Lifetime, Size, Rotation, Spin;
    Color Tint;
    std::size_t Picture;
  };

  void EmitDue(Seconds delta);
  void Emit(int count);

  std::vector<Particle> _particles;
  Seconds _time{0};
  float _owed = 0;
  bool _emitting = false;
};

}  // namespace Engine
