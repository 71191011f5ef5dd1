/*
 * Launches batches of sprites towards a target and reports at two moments. Activate gives the
 * sprites of one call a shared Batch, and each sprite's tween counts itself off there shortly
 * before it lands. Landing returns the sprite to the idle pool or destroys it, and lowers
 * _inFlight, which spans all batches. So the callback passed to Activate belongs to that call,
 * while the completion callbacks wait until no call has a sprite left in the air.
 */
#include "components/fly_ins/targeted_sprites.h"

#include "components/fly_ins/sprite_flight.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite_renderer.h"

namespace Components {
namespace {

void PlayAt(const Ref<Engine::ParticleEmitter>& particles, Vec2 position) {
  if (!particles) return;
  particles->GetNode().SetWorldPosition(position);
  particles->Play();
}

}  // namespace

// Held through a shared_ptr by the tween closures of its sprites, so it outlives the Activate call
// that made it.
struct TargetedSprites::Batch {
  Vec2 Origin, Target;
  std::uint32_t Remaining;
  std::function<void()> OnArriving;
};

void TargetedSprites::Describe(Fields& fields) {
  VX_FIELDS(fields, Config, _entryPoint, _exitPoint);
}

void TargetedSprites::Activate(std::uint32_t count, Vec2 origin, Vec2 target, const Sprite& sprite,
                               std::function<void()> aboutToCompleteCallback) {
  // Nothing is launched in these cases, so the callback is not run either.
  if (count == 0 || !Config || !Config->SpritePrefab) return;
  PlayAt(_entryPoint, origin);
  const auto batch =
      std::make_shared<Batch>(Batch{origin, target, count, std::move(aboutToCompleteCallback)});
  for (std::uint32_t i = 0; i < count; ++i) {
    Node& flyer = InitializeSprite();
    if (sprite) flyer.FindBelow<Engine::SpriteRenderer>()->Sprite = sprite;
    AnimateSprite(flyer, batch);
  }
}

void TargetedSprites::AddAnimationCompleteCallback(std::function<void()> action) {
  _animateCompleteCallbacks.push_back(std::move(action));
}

Node& TargetedSprites::InitializeSprite() {
  ++_inFlight;
  if (_idleSprites.empty()) return Config->SpritePrefab.Instantiate(GetNode());
  Node& sprite = *_idleSprites.back();
  _idleSprites.pop_back();
  sprite.SetActive(true);
  return sprite;
}

void TargetedSprites::AnimateSprite(Node& sprite, std::shared_ptr<Batch> batch) {
  const SpriteFlight flight(Config, batch->Origin, batch->Target);
  flight.Place(sprite, 0);
  auto fly = [this, &sprite, flight, batch, counted = false](float time) mutable {
    flight.Place(sprite, time);
    // Progress counts here, not raw time. The exchange returns false once, so later frames past
    // the threshold do not count the sprite again. In a batch of 3, Remaining goes 2, 1, 0 and the
    // callback runs at the third arrival.
    if (flight.ProgressAt(time) >= s_endOfTweenValue && !std::exchange(counted, true))
      CountArrival(*batch);
  };
  Tween::Value(sprite, 0, 1, Config->Duration, std::move(fly))
      .After(flight.StartDelay())
      .OnComplete([this, &sprite] { OnAnimationCompleted(sprite); });
}

void TargetedSprites::CountArrival(Batch& batch) {
  PlayAt(_exitPoint, batch.Target);
  OnAnimationAboutToComplete();
  // A failing callback must not end the flight, or the sprite would never land.
  if (--batch.Remaining == 0 && batch.OnArriving) Log::Failures(batch.OnArriving);
}

void TargetedSprites::ReleaseSprite(Node& sprite) {
  sprite.SetActive(false);
  // If 25 sprites land on an empty pool with no launch in between, 20 are kept and 5 destroyed.
  if (_idleSprites.size() < s_maxIdleSprites) {
    _idleSprites.emplace_back(sprite);
  } else {
    sprite.Destroy();
  }
}

void TargetedSprites::OnAnimationCompleted(Node& sprite) {
  // Released before the callbacks run, so one that calls Activate can already reuse this sprite.
  ReleaseSprite(sprite);
  if (--_inFlight == 0) ExecuteAnimationCompleteCallbacks();
}

void TargetedSprites::ExecuteAnimationCompleteCallbacks() {
  // The list is emptied before the loop, so a callback may register another without disturbing the
  // iteration; the new one waits until _inFlight next drops to zero.
  for (const auto& action : std::exchange(_animateCompleteCallbacks, {})) Log::Failures(action);
}

}  // namespace Components
