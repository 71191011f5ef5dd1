/*
 * Shows a finger that mimics taps on the hinted tiles once the player has been idle for five
 * seconds. Update starts the cycle through HighlightMatch; MockTap plays the taps, OnTweenComplete
 * picks the next tile, and TweenToPosition travels there and calls MockTap again. The cycle feeds
 * itself until StopHighlighting cancels its tweens. The _animating flag keeps Update from starting
 * a second one.
 */
#include "game/tutorial/tutorial_finger.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace Game {
namespace {

constexpr Seconds s_idleTimeThreshold = 5s;
constexpr float s_fingerYPadding = 1.5f;
constexpr float s_samePlaceDistance = 0.01f;
constexpr Seconds s_fadeDuration = 0.2s;
constexpr Seconds s_moveDelay = 0.2s;
constexpr Seconds s_moveDuration = 0.5s;

namespace Tap {
constexpr Seconds s_duration = 0.4s;
constexpr Seconds s_delay = 0.1s;
constexpr int s_loops = 4;
constexpr float s_depth = 1;
constexpr Vec2 s_fingerScale{0.8f};
constexpr float s_fingerRotation = 20;
constexpr Vec2 s_ringScale{1.2f};
constexpr float s_ringAlpha = 0.5f;

Tween Loop(Tween tween, Seconds delay = s_delay) {
  return tween.Eased(Ease::OutSine).After(delay).PingPong(s_loops);
}
}  // namespace Tap

Vec2 Above(Vec2 tile) { return tile + Vec2(0, s_fingerYPadding); }

Tween FadeTo(Engine::CanvasGroup& group, float alpha) {
  return Tween::Fade(group, alpha, s_fadeDuration).Eased(Ease::OutSine);
}

}  // namespace

void TutorialFinger::Activate(const std::vector<Vec2>& positions) {
  // Restarted even for an empty list, so each new step gives the player the full idle time.
  _lastActivityTime = Time::Now();
  if (positions.empty()) return;
  Deactivate();
  for (const Vec2 position : positions) _tilesToHighlight.push_back(ToBoard(position));
}

void TutorialFinger::Deactivate() {
  _tilesToHighlight.clear();
  StopHighlighting();
}

void TutorialFinger::OnTileSelected(Vec2 tilePos) {
  std::erase_if(_tilesToHighlight, [selected = ToBoard(tilePos)](Vec2 hint) {
    // The positions have been through a transform, so they are compared with a tolerance and not
    // for equality.
    return Engine::Distance(hint, selected) < s_samePlaceDistance;
  });
  // On a touch screen a tap need not move the pointer.
  _lastActivityTime = Time::Now();
  // Any selected tile stops the finger, hinted or not. The remaining hints return after the next
  // idle spell.
  StopHighlighting();
}

void TutorialFinger::Update() {
  // Movement only puts off the start. A finger that is already tapping carries on.
  if (Engine::Input::Instance().Moved()) _lastActivityTime = Time::Now();
  const bool idle = Time::Now() - _lastActivityTime > s_idleTimeThreshold;
  if (idle && !_animating && !_tilesToHighlight.empty()) HighlightMatch();
}

void TutorialFinger::HighlightMatch() {
  _tileIndex = 0;
  SetShown(true);
  Node& finger = _fingerImage->GetNode();
  finger.Position = Above(_tilesToHighlight.front());
  // A cancelled cycle can leave the finger tilted and shrunk in mid-tap.
  finger.Rotation = 0;
  finger.Scale = Vec2(1);
  _fingerImage->Alpha = 0;
  FadeTo(*_fingerImage, 1);
  MockTap();
}

void TutorialFinger::MockTap() {
  Node& finger = _fingerImage->GetNode();
  Node& ring = _impactRingImage->GetNode();
  // For a tile at y 2 the finger waits at 3.5 and the ring opens at 2.5, where the fingertip
  // movement ends.
  ring.Position = finger.Position - Vec2(0, Tap::s_depth);
  ring.Scale = Vec2(0);
  _impactRingImage->Alpha = 1;

  Tap::Loop(Tween::Scale(ring, Tap::s_ringScale, Tap::s_duration));
  Tap::Loop(Tween::Fade(*_impactRingImage, Tap::s_ringAlpha, Tap::s_duration), Tap::s_delay / 2);
  Tap::Loop(Tween::Scale(finger, Tap::s_fingerScale, Tap::s_duration));
  Tap::Loop(Tween::Rotate(finger, Tap::s_fingerRotation, Tap::s_duration));
  // Only this tween carries the callback, so the cycle moves on once per series of taps.
  Tap::Loop(Tween::MoveLocal(finger, ring.Position, Tap::s_duration)).OnComplete([this] {
    OnTweenComplete();
  });
}

void TutorialFinger::OnTweenComplete() {
  // The list is not empty here, because the methods that shrink it also stop the cycle. With a
  // single hint the index stays 0 and the same tile is tapped again.
  _tileIndex = (_tileIndex + 1) % _tilesToHighlight.size();
  TweenToPosition(_tilesToHighlight[_tileIndex], s_moveDuration);
}

void TutorialFinger::TweenToPosition(Vec2 toPosition, Seconds duration) {
  Tween::MoveLocal(_fingerImage->GetNode(), Above(toPosition), duration)
      .Eased(Ease::OutQuad)
      .After(s_moveDelay)
      .OnComplete([this] { MockTap(); });
}

void TutorialFinger::StopHighlighting() {
  if (!_animating) return;
  Tween::CancelAll(_fingerImage->GetNode());
  Tween::CancelAll(_impactRingImage->GetNode());
  FadeTo(*_impactRingImage, 0);
  // The flag stays set until the fade ends, so Update cannot restart the finger while it is still
  // vanishing.
  FadeTo(*_fingerImage, 0).OnComplete([this] { SetShown(false); });
}

void TutorialFinger::SetShown(bool shown) {
  _animating = shown;
  _fingerImage->GetNode().SetActive(shown);
  _impactRingImage->GetNode().SetActive(shown);
}

Vec2 TutorialFinger::ToBoard(Vec2 worldPosition) const {
  return GetNode().Parent()->WorldTransform().Inverse().Apply(worldPosition);
}

void TutorialFinger::Describe(Fields& fields) { VX_FIELDS(fields, _fingerImage, _impactRingImage); }

}  // namespace Game
