#pragma once

#include "components/fly_ins/targeted_sprites_config.h"

namespace Engine {
class ParticleEmitter;
}

namespace Components {

// Flies batches of pooled sprites from one world position to another, each on its own curve.
class TargetedSprites : public Component {
 public:
  Asset<TargetedSpritesConfig> Config;

  // The callback runs when the last sprite of this batch is about to arrive. An empty `sprite`
  // leaves the sprites their picture.
  void Activate(std::uint32_t count, Vec2 origin, Vec2 target, const Sprite& sprite = {},
                std::function<void()> aboutToCompleteCallback = {});
  // Runs once, the next time that the last sprite of all batches lands. Wrap it in Guard if its
  // owner can die first.
  void AddAnimationCompleteCallback(std::function<void()> action);
  [[nodiscard]] std::size_t SpritesInFlight() const { return _inFlight; }

  void Describe(Fields& fields) override;

 protected:
  // For each sprite.
  virtual void OnAnimationAboutToComplete() {}

 private:
  struct Batch;

  static constexpr float s_endOfTweenValue = 0.975f;
  static constexpr std::size_t s_maxIdleSprites = 20;

  // An idle sprite, or else a new one.
  Node& InitializeSprite();
  void ReleaseSprite(Node& sprite);
  void AnimateSprite(Node& sprite, std::shared_ptr<Batch> batch);
  void CountArrival(Batch& batch);
  void OnAnimationCompleted(Node& sprite);
  void ExecuteAnimationCompleteCallbacks();

  Ref<Engine::ParticleEmitter> _entryPoint, _exitPoint;
  std::size_t _inFlight = 0;
  std::vector<Ref<Node>> _idleSprites;
  std::vector<std::function<void()>> _animateCompleteCallbacks;
};

}  // namespace Components
