/*
 * Runs the program's loop: it drains SDL's events, passes input and window changes on, then runs,
 * presents and times one frame. While the runtime is paused, it sleeps until an event comes or the
 * wait runs out, drops input, and redraws only if the window was resized or exposed.
 */
#include "engine/sdl/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/sdl/window.h"

namespace Engine {
namespace {

// For when the game sets no target and the display does not hold the loop back.
constexpr int s_highestFrameRate = 240;
// A signal that lands on another thread does not end the wait for events.
constexpr int s_pausedWaitMilliseconds = 500;

class MainLoop {
 public:
  MainLoop(Window& window, Runtime& runtime) : _window(window), _runtime(runtime) {}

  void Run() {
    while (true) {
      // Given no place to put the event, SDL leaves it in the queue for the polling below.
      if (_runtime.IsPaused()) SDL_WaitEventTimeout(nullptr, s_pausedWaitMilliseconds);
      for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return;
        if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window);
        // Asked again for each event, since a window event earlier in the queue may have changed
        // the focus.
        if (!_runtime.IsPaused()) OnInput(event);
      }
      if (!_runtime.IsPaused()) {
        _runtime.RunFrame();
        _window.Present();
        WaitForNextFrame();
      } else if (_isDamaged) {
        // Draws without running a frame, so a paused game can be repainted without moving on.
        _runtime.Draw(_window.GetRenderer());
        _window.Present();
      }
      _isDamaged = false;
    }
  }

 private:
  void OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        _runtime.Resize(_window.PixelSize());
        [[fallthrough]];
      case SDL_WINDOWEVENT_EXPOSED:
        _isDamaged = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        _runtime.SetFocus(true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
        // A restored window need not have the keyboard, and without it the focus is left as it
        // was.
        if (SDL_GetKeyboardFocus()) _runtime.SetFocus(true);
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED:
        _runtime.SetFocus(false);
        break;
    }
  }

  // SDL reports the first finger on a touch screen as the mouse.
  void OnInput(const SDL_Event& event) {
    Input& input = Input::Instance();
    switch (event.type) {
      case SDL_MOUSEMOTION:
        PushPointer(Input::PointerAction::Move, {event.motion.x, event.motion.y});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        PushPointer(event.button.state == SDL_PRESSED ? Input::PointerAction::Down
                                                      : Input::PointerAction::Up,
                    {event.button.x, event.button.y});
        break;
      case SDL_MOUSEWHEEL:
        // Folds both axes into one number, so a step to the right counts like a step down.
        input.PushWheel(event.wheel.preciseY - event.wheel.preciseX);
        break;
      case SDL_TEXTINPUT:
        input.PushText(event.text.text);
        break;
      case SDL_KEYDOWN:
        // These keys do not arrive as text input, so they are added to the text as characters. A
        // held key sends further key events and so repeats.
        if (event.key.keysym.sym == SDLK_BACKSPACE) input.PushText("\b");
        if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
          input.PushText("\n");
        }
        break;
    }
  }

  void PushPointer(Input::PointerAction action, Vec2 point) {
    // Mouse events come in window points: at two pixels per point, (100, 50) becomes (200, 100).
    Input::Instance().PushPointer(action, point * _window.PixelsPerPoint());
  }

  // Keeps to a fixed beat, but does not hurry to make up for a slow frame.
  void WaitForNextFrame() {
    using namespace std::chrono;
    const int target = Screen::Instance().TargetFrameRate;
    const nanoseconds period = nanoseconds(1s) / (target > 0 ? target : s_highestFrameRate);
    // With a period of 16 ms and the last beat at 100, a frame done at 110 waits until 116. One
    // done at 130 does not wait, and the next beat is due at 146. The first frame does not wait
    // either, as the time starts at zero.
    _nextFrame = std::max(_nextFrame + period, steady_clock::now());
    std::this_thread::sleep_until(_nextFrame);
  }

  Window& _window;
  Runtime& _runtime;
  // Set by window events and cleared after each round. It matters only while paused, since a
  // running game repaints anyway.
  bool _isDamaged = false;
  std::chrono::steady_clock::time_point _nextFrame;
};

}  // namespace

void RunMainLoop(Window& window, Runtime& runtime) { MainLoop(window, runtime).Run(); }

}  // namespace Engine
