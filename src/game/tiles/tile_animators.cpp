/*
 * Runs a tile's pop-in, its shrinking away and its selection bounce as tweens on the tile's node.
 * Each entry point cancels the tweens on that node before it starts its own, so the latest call
 * wins. Appearing and disappearing also fade the tile through its DarkController and add or remove
 * the shadow on the same delay, while selection only changes scale and passes the factor on to the
 * shadow.
 */
#include "game/tiles/tile_animators.h"

#include <algorithm>

#include "game/tiles/darkness_controller.h"
#include "game/tiles/tile.h"

namespace Game {
namespace TileAppearAnimator {

constexpr Seconds s_baseDuration = 1s;
constexpr float s_scaleFactor = 0.4f;
constexpr float s_durationMinFactor = 0.6f;

void StartAnimation(Tile& tile, Seconds delay, float durationFactor,
                    std::function<void()> onComplete) {
  Node& node = tile.GetNode();
  // A factor of 0.3 is raised to 0.6, which gives 0.6s of spring and 0.3s of fade. Factors above 1
  // count as 1.
  const Seconds duration = s_baseDuration * std::clamp(durationFactor, s_durationMinFactor, 1.f);
  const Seconds fade = duration / 2;

  Tween::CancelAll(node);
  // The target is the scale the node has now, so this must come before the node is shrunk below.
  // In the other order the tile would spring to 0.4 of its size.
  Tween::Scale(node, node.Scale, duration).Eased(Ease::OutElastic).After(delay);
  node.Scale *= s_scaleFactor;

  // Set at once and not by the tween, so that the tile stays hidden during the delay.
  tile.DarkController->SetAlpha(0);
  Tween::Value(node, 0, 1, fade, [&tile](float alpha) { tile.DarkController->SetAlpha(alpha); })
      .Eased(Ease::OutQuad)
      .After(delay)
      .OnComplete(std::move(onComplete));
  tile.AddShadow(true, delay + fade * 0.75f);
}

}  // namespace TileAppearAnimator

namespace TileDisappearAnimator {

constexpr Seconds s_baseDuration = 0.5s;
constexpr float s_durationMinFactor = 0.6f;
constexpr float s_particleActivationThreshold = 0.75f;
constexpr float s_alphaActivationThreshold = 0.8f;
constexpr float s_shredsScale = 0.5f;

void StartAnimation(Tile& tile, Seconds delay, float durationFactor,
                    std::function<void()> onComplete) {
  Node& node = tile.GetNode();
  const Seconds duration = s_baseDuration * std::clamp(durationFactor, s_durationMinFactor, 1.f);
  const float startAlpha = tile.DarkController->GetAlpha();

  // Only the face shrinks: the shreds would otherwise be gone with it before they were seen.
  const auto shrink = [&tile, startAlpha](float progress) {
    // InBack dips below zero first, so the face swells a little before it shrinks.
    tile.Body->Scale = Vec2(1 - Engine::Evaluate(Ease::InBack, progress));
    if (progress > s_particleActivationThreshold && !tile.ShredsEmitter->IsActive()) {
      tile.ShredsEmitter->Scale = Vec2(1 + Random::Float(0, s_shredsScale));
      tile.ShredsEmitter->SetActive(true);
    }
    // Up to a progress of 0.8 this is 1 or more and the alpha is left alone. At 0.9 it is 0.5,
    // half of the alpha the tile started with.
    const float left = (1 - progress) / (1 - s_alphaActivationThreshold);
    if (left < 1) tile.DarkController->SetAlpha(startAlpha * left);
  };

  Tween::CancelAll(node);
  Tween::Value(node, 0, 1, duration, shrink)
      .After(delay)
      .OnStart([&node] { node.MakeLastSibling(); })
      .OnComplete(std::move(onComplete));
  tile.RemoveShadow(true, delay);
}

}  // namespace TileDisappearAnimator

namespace TileSelectAnimator {

constexpr float s_selectedScale = 1.15f;
constexpr Seconds s_duration = 1s;

void StartAnimation(Tile& tile, bool selectState) {
  const float factor = selectState ? s_selectedScale : 1;
  Tween::CancelAll(tile.GetNode());
  // Based on the stored scale, not the current one, so repeated selections do not add up.
  Tween::Scale(tile.GetNode(), tile.IntialScale * factor, s_duration).Eased(Ease::OutElastic);
  if (tile.Shadow) tile.Shadow->SpringTo(factor, s_duration);
}

}  // namespace TileSelectAnimator
}  // namespace Game
