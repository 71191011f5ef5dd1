#pragma once

#include "engine/prelude.h"

namespace Game {

// Lies beside its tile in the tree, not below it, so that it falls on the lower layers only.
class TileShadow : public Component {
 public:
  static constexpr Vec2 ShadowOffset{0, -0.55f};
  static constexpr Seconds FadeInDuration = 0.25s;
  static constexpr Seconds FadeOutDuration = 0.25s;

  void MatchTransform(const Node& target);
  void FadeIn(Seconds delay, Seconds duration, Ref<Node> target);
  // Goes back to the pool afterwards.
  void FadeOut(Seconds delay, Seconds duration);
  void SpringTo(float scale, Seconds duration);
  void Reset();

 protected:
  void OnCreate() override { Reset(); }

 private:
  Tween FadeTo(float alpha, Seconds delay, Seconds duration);
  void SetAlpha(float alpha);

  float _alpha = 0;
  Tween _fade;
  Tween _spring;
};

}  // namespace Game
