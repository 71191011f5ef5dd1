#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Engine {

// The part of the window that the game fills: all of it between 3:4 and 9:21, letterboxed beyond.
// Screen coordinates are its pixels from the bottom left; window coordinates run from the top left.
class Screen {
 public:
  [[nodiscard]] static Screen& Instance();

  // The fraction of the screen's resolution at which the game is drawn.
  float RenderScale = 1;
  // 0 for none.
  int TargetFrameRate = 0;
  Event<> OnResized;

  [[nodiscard]] Vec2 Size() const { return _viewport.Size(); }
  // What no notch or system bar covers.
  [[nodiscard]] Rect SafeArea() const;
  void SetSafeInsets(Vec2 bottomLeft, Vec2 topRight);

  [[nodiscard]] Vec2 WindowSize() const { return _windowSize; }
  void SetWindowSize(Vec2 pixels);
  // In window coordinates.
  [[nodiscard]] Rect Viewport() const { return _viewport; }
  [[nodiscard]] Vec2 FromWindow(Vec2 point) const;
  [[nodiscard]] Vec2 ToWindow(Vec2 point) const;

 private:
  Vec2 _windowSize{0};
  Rect _viewport;
  Vec2 _insetMin{0}, _insetMax{0};
};

}  // namespace Engine
