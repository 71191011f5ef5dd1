/*
 * Simulates particles in the node's own coordinates and draws them as sprites. Play starts the
 * emission clock, and Animate then moves the living particles, removes the expired ones and lets
 * EmitDue add new ones. Stopping ends only the emission, so particles in the air live on, while
 * hiding clears them at once.
 */
#include "engine/graphics/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/graphics/painter.h"

namespace Engine {
namespace {

float Within(Vec2 range) { return Random::Float(range.x, range.y); }

// The upper bound is exclusive, which is also why EmitDue passes MaxCount + 1.
std::size_t AnyIndex(std::size_t count) {
  return static_cast<std::size_t>(Random::Int(0, static_cast<int>(count)));
}

}  // namespace

void ParticleEmitter::Burst::Describe(Fields& fields) {
  VX_FIELDS(fields, Time, MinCount, MaxCount);
}

void ParticleEmitter::Describe(Fields& fields) {
  VX_FIELDS(fields, Sprites, Colors, Bursts, Rate, Duration, Loop, PlayOnShow, Area, Direction,
            Spread, Lifetime, Speed, Size, Spin, Gravity, Drag, EndScale, FadeOut, Flutter);
}

void ParticleEmitter::Play() {
  _emitting = true;
  _time = {};
  // Room for a steady stream at its fullest, so that it does not allocate as it runs.
  _particles.reserve(static_cast<std::size_t>(Rate * Lifetime.y) + 1);
}

void ParticleEmitter::Stop() { _emitting = false; }

void ParticleEmitter::OnShow() {
  if (PlayOnShow) Play();
}

void ParticleEmitter::OnHide() {
  Stop();
  _particles.clear();
}

void ParticleEmitter::Animate() {
  if (!IsPlaying()) return;
  const float step = Time::Delta().count();
  // Exponential decay makes the damping independent of the frame rate: two steps of 0.1 seconds
  // slow a particle as much as one of 0.2.
  const float damping = std::exp(-Drag * step);
  for (Particle& particle : _particles) {
    particle.Age += step;
    particle.Velocity = (particle.Velocity - Vec2(0, Gravity * step)) * damping;
    particle.Position += particle.Velocity * step;
    particle.Rotation += particle.Spin * step;
  }
  std::erase_if(_particles,
                [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
  // Comes after the movement, so new particles are first drawn at age 0, where they start.
  if (_emitting) EmitDue(Time::Delta());
}

void ParticleEmitter::EmitDue(Seconds delta) {
  for (const Burst& burst : Bursts) {
    // The window includes its start but not its end, so a burst on the border of two frames fires
    // once, and one at time 0 fires in the first step.
    if (burst.Time >= _time && burst.Time < _time + delta) {
      Emit(Random::Int(burst.MinCount, burst.MaxCount + 1));
    }
  }
  // The fraction is carried over: a rate of 30 at 60 frames a second owes 0.5 a frame, which emits
  // one particle every second frame.
  _owed += Rate * delta.count();
  Emit(static_cast<int>(_owed));
  _owed -= std::floor(_owed);

  _time += delta;
  if (_time >= Duration) {
    _time = {};
    _emitting = Loop;
  }
}

void ParticleEmitter::Emit(int count) {
  if (Sprites.empty() || Colors.empty()) return;
  for (int i = 0; i < count; ++i) {
    // Value-initialised, so Age starts at 0 without being set below.
    Particle& particle = _particles.emplace_back();
    particle.Position = Area * Vec2{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})};
    particle.Velocity = DirectionOf(Direction + Spread * Within({-0.5f, 0.5f}));
    particle.Velocity *= Within(Speed);
    particle.Lifetime = Within(Lifetime);
    particle.Size = Within(Size);
    particle.Spin = Within(Spin);
    particle.Rotation = Spin == Vec2(0) ? 0 : Within({0, 360});
    particle.Tint = Colors[AnyIndex(Colors.size())];
    particle.Picture = AnyIndex(Sprites.size());
  }
}

void ParticleEmitter::Draw(Painter& painter) const {
  for (const Particle& particle : _particles) {
    const Sprite& sprite = Sprites[particle.Picture];
    const float life = particle.Age / particle.Lifetime;
    // With FadeOut at 0.3, a life of 0.85 gives 0.15 / 0.3 = 0.5; before 0.7 the result is held at
    // 1. Zero is handled apart to avoid dividing by it.
    const float alpha = FadeOut > 0 ? std::min((1 - life) / FadeOut, 1.f) : 1;
    // Dividing by the sprite's width makes Size the drawn width and keeps the proportions: size 20
    // with a sprite 100 wide scales both axes by 0.2.
    Vec2 scale(particle.Size * Lerp(1.f, EndScale, life) / sprite.Size().x);
    // Squeezing and flipping the height looks like tumbling. Adding Spin shifts the phase, so
    // particles with different spins do not turn over together.
    if (Flutter > 0) scale.y *= DirectionOf(particle.Age * Flutter * 360 + particle.Spin).x;
    painter.DrawSprite(sprite, sprite.Bounds(), particle.Tint.WithAlpha(particle.Tint.A * alpha),
                       Transform::From(particle.Position, particle.Rotation, scale));
  }
}

}  // namespace Engine
