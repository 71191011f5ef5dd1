#pragma once

#include <vector>

#include "engine/prelude.h"

namespace Engine {
class CanvasGroup;
}

namespace Game {

// Taps the hinted tiles in turn while the player is idle. Its node is a child of the board's, so
// that it follows the tiles when the screen is resized.
class TutorialFinger : public Component {
 public:
  // With world positions. An empty list leaves the hints as they are.
  void Activate(const std::vector<Vec2>& positions);
  void Deactivate();
  // That tile is not hinted again.
  void OnTileSelected(Vec2 tilePos);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { SetShown(false); }
  void Update() override;

 private:
  void HighlightMatch();
  void MockTap();
  void OnTweenComplete();
  void TweenToPosition(Vec2 toPosition, Seconds duration);
  void StopHighlighting();
  void SetShown(bool shown);
  [[nodiscard]] Vec2 ToBoard(Vec2 worldPosition) const;

  Ref<Engine::CanvasGroup> _fingerImage, _impactRingImage;
  // In the board's own units.
  std::vector<Vec2> _tilesToHighlight;
  std::size_t _tileIndex = 0;
  Engine::LongSeconds _lastActivityTime{0};
  bool _animating = false;
};

}  // namespace Game
