/*
 * Keeps a shadow at a fixed offset from its tile and fades or springs it. Both fades go through
 * FadeTo, which cancels the one before and starts from the current alpha, so a fade-out can
 * interrupt a fade-in without a jump. A finished fade-out hands the shadow to the pool, and Reset
 * gives it back its plain scale and zero alpha.
 */
#include "game/tiles/tile_shadow.h"

#include "utils/generic_object_pool.h"
#include "utils/scene/color_util.h"

namespace Game {

namespace Utils = Quillbay::Utils;
using ShadowPool = Utils::GenericObjectPool<TileShadow>;

void TileShadow::MatchTransform(const Node& target) {
  Node& node = GetNode();
  // Position and rotation are copied as local values, which only agree under the same parent.
  if (node.Parent() != target.Parent()) {
    node.SetParent(*target.Parent(), Keep::Local);
    node.MakeFirstSibling();
  }
  node.Position = target.Position + ShadowOffset;
  node.Rotation = target.Rotation;
}

void TileShadow::FadeIn(Seconds delay, Seconds duration, Ref<Node> target) {
  // The target may be gone before the fade ends, hence the test on every update.
  FadeTo(1, delay, duration).OnUpdate([this, target](float) {
    if (target) MatchTransform(*target);
  });
}

void TileShadow::FadeOut(Seconds delay, Seconds duration) {
  FadeTo(0, delay, duration).OnComplete([this] { ShadowPool::GetPool().ReturnObject(this); });
}

void TileShadow::SpringTo(float scale, Seconds duration) {
  _spring.Cancel();
  _spring = Tween::Scale(GetNode(), Vec2(scale), duration).Eased(Ease::OutElastic);
}

void TileShadow::Reset() {
  Tween::CancelAll(GetNode());
  GetNode().Scale = Vec2(1);
  SetAlpha(0);
}

Tween TileShadow::FadeTo(float alpha, Seconds delay, Seconds duration) {
  _fade.Cancel();
  _fade = Tween::Value(GetNode(), _alpha, alpha, duration, [this](float to) { SetAlpha(to); });
  return _fade.Eased(Ease::OutQuad).After(delay);
}

void TileShadow::SetAlpha(float alpha) {
  _alpha = alpha;
  Utils::ColorUtil::SetSpritesTransparency(GetNode(), alpha);
}

}  // namespace Game
