#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace Engine {

class Renderer;

struct WindowOptions {
  std::string Title;
  // For the fonts and the icon.
  std::string DataPath;
  Vec2 Size{0};
  // Shrinks a window that the desktop has no room for.
  bool FitDesktop = false;
  Color Letterbox{0, 0, 0, 1};
  // Needs no display, shows nothing and keeps its size.
  bool Offscreen = false;
};

// The program's one window, and the renderer that draws into it.
class Window {
 public:
  // Throws std::runtime_error with a line for the player, as when there is no display.
  explicit Window(const WindowOptions& options);
  ~Window();

  [[nodiscard]] Renderer& GetRenderer();
  [[nodiscard]] Vec2 PixelSize() const;
  // More than 1 on a high-density screen.
  [[nodiscard]] Vec2 PixelsPerPoint() const;
  [[nodiscard]] float Dpi() const;
  [[nodiscard]] int MaxTextureSize() const;

  // These are about the frame that has been drawn and not yet presented.
  [[nodiscard]] int DrawCalls() const;
  // From the top left. It waits until the frame is really drawn.
  Color ReadPixel(int x, int y) const;
  // As PNG. Throws std::runtime_error.
  void SaveScreenshot(const std::string& path) const;
  void Present();

 private:
  struct State;
  std::unique_ptr<State> _state;
};

// Hands an http or https address to the player's browser.
void OpenInBrowser(const std::string& url);

}  // namespace Engine
