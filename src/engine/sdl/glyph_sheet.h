#pragma once

#include <map>
#include <tuple>

#include "engine/sdl/glyph_rasterizer.h"

namespace Engine::Sdl {

// One texture that is filled with glyphs as they are asked for.
class GlyphSheet {
 public:
  GlyphSheet(SDL_Renderer* renderer, const std::string& dataPath, int maxSide);

  [[nodiscard]] std::optional<GlyphImage> Find(Font font, char32_t character, int size,
                                               int outline);
  [[nodiscard]] SDL_Texture* GetTexture() const { return _texture.get(); }

  // The only time at which glyphs are dropped to make room.
  void EndFrame();

 private:
  struct Entry {
    std::optional<GlyphImage> Image;
    std::uint64_t LastFrame = 0;
  };
  // A row of glyphs of about the same height.
  struct Shelf {
    int Top, Height, Used;
  };

  void Clear();
  void Resize(int side);
  [[nodiscard]] std::optional<GlyphImage> Add(const Coverage& coverage);
  [[nodiscard]] std::optional<SDL_Rect> Reserve(int width, int height);

  SDL_Renderer* _renderer;
  GlyphRasterizer _rasterizer;
  int _maxSide;
  int _side = 0;
  TexturePtr _texture;
  std::map<std::tuple<Font, char32_t, int, int>, Entry> _entries;
  std::vector<Shelf> _shelves;
  int _usedHeight = 0;
  bool _overflowed = false;
  std::uint64_t _frame = 1;
  // Of the glyphs that this frame uses, in texels.
  float _liveArea = 0;
};

}  // namespace Engine::Sdl
