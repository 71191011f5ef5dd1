/*
 * Owns the virtual clock, the game's runtime and an off-screen window made on demand. Input is
 * queued for the game and then followed by one step. While the game is paused, pointer and text
 * input is dropped and no frame runs, but the clock still goes on.
 */
#include "drive/driver.h"

#include "engine/app.h"
#include "engine/graphics/screen.h"
#include "engine/net/http.h"

namespace Drive {
namespace {

Engine::RuntimeOptions OnClock(Engine::RuntimeOptions options, const Engine::Clock& clock) {
  options.Clock = &clock;
  return options;
}

}  // namespace

// The options carry a pointer to _clock, which is declared before _runtime so that it is built
// first and destroyed after it.
Driver::Driver(Engine::RuntimeOptions options, bool draw, Engine::VirtualClock clock)
    : _drawsEveryFrame(draw),
      _clock(std::move(clock)),
      _runtime(OnClock(std::move(options), _clock)) {
  Vexmoor::StartGame();
}

void Driver::Step(int frames, Engine::LongSeconds each) {
  for (int i = 0; i < frames; ++i) {
    _clock.Advance(each);
    if (_runtime.IsPaused()) continue;
    Engine::Http::Instance().WaitForRequests(each);
    _runtime.RunFrame();
    // The graphics driver puts its work off until something is read back.
    if (_drawsEveryFrame) Draw().ReadPixel(0, 0);
  }
}

void Driver::Point(Engine::Input::PointerAction action, Engine::Vec2 point) {
  if (!_runtime.IsPaused()) Engine::Input::Instance().PushPointer(action, point);
  Step();
}

void Driver::Tap(Engine::Vec2 point) {
  Down(point);
  Up(point);
}

void Driver::Type(std::string_view text) {
  if (!_runtime.IsPaused()) Engine::Input::Instance().PushText(text);
  Step();
}

void Driver::SetFocus(bool focused) {
  _runtime.SetFocus(focused);
  Step();
}

void Driver::Resize(Engine::Vec2 size) {
  // An off-screen window keeps its size, so the next picture gets a new one.
  _window.reset();
  _runtime.Resize(size);
  Step();
}

Snapshot Driver::State() const {
  Snapshot snapshot = TakeSnapshot();
  // A tap would be dropped during a pause, so no button counts as enabled then.
  for (Snapshot::Button& button : snapshot.Buttons) button.Enabled &= !_runtime.IsPaused();
  return snapshot;
}

const Engine::Window& Driver::Draw() {
  // Made at the first drawing and again after Resize, at the size the screen has at that moment.
  if (!_window) {
    Engine::WindowOptions options = Vexmoor::MakeWindowOptions(
        Engine::App::DataPath(), Engine::Screen::Instance().WindowSize());
    options.Offscreen = true;
    _window.emplace(options);
  }
  _runtime.Draw(_window->GetRenderer());
  return *_window;
}

}  // namespace Drive
