/*
 * Opens SDL's video system, a window and a renderer, and exposes them through Window, whose State
 * owns all of it. Construction runs in a fixed order: driver hints, video, hidden window,
 * renderer, batches, then icon and minimum size, and only then is the window shown. A failure to
 * open video, window or renderer throws, and what was already built is released. The pixel readers
 * work on the frame before Present, as SDL does not keep its contents afterwards.
 */
#include "engine/sdl/window.h"

#include <algorithm>
#include <cstdlib>

#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/sdl/batch_renderer.h"

namespace Engine {
namespace {

using namespace Sdl;

constexpr int s_smallestSide = 120;
// Room for the title bar and frame.
constexpr float s_desktopMargin = 64;
constexpr float s_defaultDpi = 96;

// An empty variable counts as unset.
bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Left to itself, SDL would fall back to a driver that shows nothing.
const char* DesktopDrivers() {
  if (IsSet("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
  if (IsSet("WAYLAND_DISPLAY")) return IsSet("DISPLAY") ? "x11,wayland" : "wayland";
  if (IsSet("DISPLAY")) return "x11";
  throw std::runtime_error("Cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

class VideoSystem {
 public:
  explicit VideoSystem(bool offscreen) {
    // The driver hint has to precede SDL_InitSubSystem, which picks the driver. DesktopDrivers
    // runs only for a visible window, so its exception cannot hit an offscreen one.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DesktopDrivers(),
                            SDL_HINT_OVERRIDE);
    // SDL turns SIGINT and SIGTERM into a quit event, which nobody reads off screen.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // SDL keeps the screensaver off by default while video is in use.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Without this, SDL asks X11 window managers to switch off compositing for the window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that gives the window focus also arrives as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      // The destructor does not run after this throw, so SDL_QuitSubSystem is only called for a
      // successful start.
      throw std::runtime_error(std::string("Cannot open a display: ") + SDL_GetError());
    }
  }
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Keeps the aspect ratio by using the tighter axis for both. A 1080x1920 window with 1920x1040 of
// usable desktop gets the ratio min(1856/1080, 976/1920), about 0.508, and becomes about 549x976.
// If the desktop's bounds are unknown, the requested size stands.
Vec2 FitToDesktop(Vec2 size) {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Vec2 room(desktop.w, desktop.h);
  if (size.x <= room.x && size.y <= room.y) return size;
  const Vec2 ratio = (room - s_desktopMargin) / size;
  return size * std::min(ratio.x, ratio.y);
}

SDL_Window* OpenWindow(const WindowOptions& options) {
  const glm::ivec2 size(options.FitDesktop ? FitToDesktop(options.Size) : options.Size);
  // GL attributes take effect when the window is created, so this cannot move below it.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // Hidden for now, since making the renderer may replace the system's window.
  return Require(SDL_CreateWindow(
                     options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                     size.y, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                 "Cannot open a window");
}

SDL_Renderer* OpenRenderer(SDL_Window* window, bool offscreen) {
  // Offscreen there is no display to wait for, so vertical sync is left out.
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
  // Second attempt, for machines where no accelerated renderer opens.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return Require(renderer, "Cannot draw into the window");
}

}  // namespace

struct Window::State {
  explicit State(const WindowOptions& options)
      : Video(options.Offscreen),
        Native(OpenWindow(options)),
        Target(OpenRenderer(Native.get(), options.Offscreen)),
        Batches(Target.get(), options.DataPath, options.Letterbox) {}

  // The order of these members matters: each is built from those above it, and destruction runs in
  // reverse, so the batches go before their renderer, the renderer before its window and the
  // window before the video system.
  VideoSystem Video;
  Owned<SDL_Window, SDL_DestroyWindow> Native;
  Owned<SDL_Renderer, SDL_DestroyRenderer> Target;
  BatchRenderer Batches;
};

Window::Window(const WindowOptions& options) : _state(std::make_unique<State>(options)) {
  SDL_Window* native = _state->Native.get();
  if (!options.Offscreen) {
    const SurfacePtr icon(IMG_Load((options.DataPath + "/Icon.png").c_str()));
    // A missing or unreadable icon is not an error; the window just keeps the system's default.
    if (icon) SDL_SetWindowIcon(native, icon.get());
    SDL_SetWindowMinimumSize(native, s_smallestSide, s_smallestSide);
  }
  SDL_ShowWindow(native);
}

Window::~Window() = default;

Renderer& Window::GetRenderer() { return _state->Batches; }

Vec2 Window::PixelSize() const {
  glm::ivec2 size(0);
  SDL_GetRendererOutputSize(_state->Target.get(), &size.x, &size.y);
  return size;
}

Vec2 Window::PixelsPerPoint() const {
  // Starts at 1 so that the division below has a nonzero divisor if SDL leaves the size unset.
  // With 2160 pixels across 1080 points the result is 2.
  glm::ivec2 size(1);
  SDL_GetWindowSize(_state->Native.get(), &size.x, &size.y);
  return PixelSize() / Vec2(size);
}

float Window::Dpi() const {
  // Stays 0 if the query fails, which selects the default.
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_state->Native.get()), &dpi, nullptr, nullptr);
  return dpi > 0 ? dpi : s_defaultDpi;
}

int Window::MaxTextureSize() const { return BatchRenderer::MaxTextureSize(_state->Target.get()); }

int Window::DrawCalls() const { return _state->Batches.DrawCalls(); }

Color Window::ReadPixel(int x, int y) const {
  const SDL_Rect place{x, y, 1, 1};
  SDL_Color pixel{};
  SDL_RenderReadPixels(_state->Target.get(), &place, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  // The alpha read back is dropped and the colour reported as opaque.
  return {pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f, 1};
}

void Window::SaveScreenshot(const std::string& path) const {
  const glm::ivec2 size(PixelSize());
  const SurfacePtr picture(
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
  // The steps run left to right and stop at the first failure, so SDL_GetError still describes
  // that one.
  if (!picture ||
      SDL_RenderReadPixels(_state->Target.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels,
                           picture->pitch) != 0 ||
      IMG_SavePNG(picture.get(), path.c_str()) != 0) {
    throw std::runtime_error("Cannot write " + path + ": " + SDL_GetError());
  }
}

void Window::Present() { SDL_RenderPresent(_state->Target.get()); }

void OpenInBrowser(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    Log::Warning("Not a web address: {}", url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("Cannot open {}: {}", url, SDL_GetError());
  }
}

}  // namespace Engine

#if __has_feature(address_sanitizer)
// Mesa and D-Bus leak a few kilobytes at exit. The leak checker can only tell their leaks from ours
// while they are still loaded.
extern "C" int dlclose(void*) { return 0; }
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:_mesa.so\nleak:libgallium\nleak:libdbus-1.so\n";
}
// Keeps the leak checker's list of matched suppressions out of the program's output.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
