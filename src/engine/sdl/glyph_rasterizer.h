#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <SDL_ttf.h>

#include "engine/host/renderer.h"
#include "engine/sdl/sdl_support.h"

namespace Engine::Sdl {

// How much of each pixel a glyph covers, in rows from the top. A blank has no pixels.
struct Coverage {
  // Of the top left corner from the pen, y down.
  int Left = 0, Top = 0;
  int Width = 0, Height = 0;
  std::vector<std::uint8_t> Alpha;
};

class GlyphRasterizer {
 public:
  // Throws if a font is missing from the data folder.
  explicit GlyphRasterizer(const std::string& dataPath);

  [[nodiscard]] Coverage Render(Font font, char32_t character, int size, int outline);

 private:
  struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
  };

  Library _library;
  std::array<Owned<TTF_Font, TTF_CloseFont>, 2> _fonts;
};

}  // namespace Engine::Sdl
