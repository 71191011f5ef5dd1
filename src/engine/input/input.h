#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {

class PointerTarget;

// The primary pointer (mouse or first finger) and the keyboard.
class Input {
 public:
  enum class PointerAction { Move, Down, Up };

  [[nodiscard]] static Input& Instance();

  // In screen coordinates.
  [[nodiscard]] Vec2 PointerPosition() const { return _position; }
  [[nodiscard]] bool IsDown() const { return _down; }
  // In this frame. A press and its release never fall into the same one.
  [[nodiscard]] bool WentDown() const { return _wentDown; }
  [[nodiscard]] bool WentUp() const { return _wentUp; }
  [[nodiscard]] bool Moved() const { return _moved; }
  // UTF-8 typed in this frame, with '\b' for backspace and '\n' for return.
  [[nodiscard]] const std::string& TypedText() const { return _typed; }
  // Wheel notches in this frame; positive is away from the player.
  [[nodiscard]] float Wheel() const { return _wheel; }

  // What a press at that screen point would reach.
  [[nodiscard]] static Ref<PointerTarget> TargetAt(Vec2 point);

  // For the back ends. Positions are in window coordinates.
  void PushPointer(PointerAction action, Vec2 position);
  void PushText(std::string_view text);
  void PushWheel(float notches);
  // Lets go of a held pointer without it counting as a release, as when focus is lost.
  void CancelPointer();

  void BeginFrame();

 private:
  struct PointerEvent {
    PointerAction Action;
    Vec2 Position;
  };

  void TakeEvents();
  void Dispatch();
  void Drag(Vec2 world);

  std::vector<PointerEvent> _queue;
  std::string _queuedText, _typed;
  float _queuedWheel = 0, _wheel = 0;
  Vec2 _position{-1};
  Vec2 _pressedAt{0};
  bool _down = false, _wentDown = false, _wentUp = false, _moved = false;
  Ref<PointerTarget> _pressed;
};

}  // namespace Engine
