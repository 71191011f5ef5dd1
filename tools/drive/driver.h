#pragma once

#include <optional>

#include "app/launch.h"
#include "drive/snapshot.h"
#include "engine/host/clock.h"
#include "engine/input/input.h"

namespace Drive {

// Runs the whole game on a virtual clock, without a window, and plays it through the pointer and
// the keyboard. Destroying the driver quits the game.
class Driver {
 public:
  static constexpr Engine::LongSeconds s_frame{1. / 60};

  // The game starts with the first frame. With `draw`, every frame is drawn off screen.
  explicit Driver(Engine::RuntimeOptions options, bool draw = false,
                  Engine::VirtualClock clock = Engine::VirtualClock());

  // While an HTTP request is under way, a frame waits for it in real time, up to its length.
  void Step(int frames = 1, Engine::LongSeconds each = s_frame);

  // Each is followed by one frame, and Tap is Down and Up. Points are window pixels.
  void Down(Engine::Vec2 point) { Point(Engine::Input::PointerAction::Down, point); }
  void Move(Engine::Vec2 point) { Point(Engine::Input::PointerAction::Move, point); }
  void Up(Engine::Vec2 point) { Point(Engine::Input::PointerAction::Up, point); }
  void Tap(Engine::Vec2 point);
  void Type(std::string_view text);
  void SetFocus(bool focused);
  void Resize(Engine::Vec2 size);

  [[nodiscard]] Snapshot State() const;
  [[nodiscard]] const Engine::VirtualClock& Clock() const { return _clock; }

  // Draws the game as it stands, and gives the window that holds the picture.
  const Engine::Window& Draw();
  void SaveScreenshot(const std::string& path) { Draw().SaveScreenshot(path); }

 private:
  void Point(Engine::Input::PointerAction action, Engine::Vec2 point);

  bool _drawsEveryFrame;
  Engine::VirtualClock _clock;
  std::optional<Engine::Window> _window;
  Engine::Runtime _runtime;
};

}  // namespace Drive
