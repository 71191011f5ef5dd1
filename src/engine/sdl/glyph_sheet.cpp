/*
 * Packs glyphs into one square texture, side by side on shelves, and remembers the outcome for
 * each font, character, size and outline. Glyphs are never dropped singly: the sheet is emptied as
 * a whole or replaced by a larger one, and they are rendered again when next asked for. After
 * construction this happens only in EndFrame, so the places that Find gives out hold until the
 * frame is drawn.
 */
#include "engine/sdl/glyph_sheet.h"

#include <algorithm>

namespace Engine::Sdl {
namespace {

constexpr int s_largestSide = 4096;
// Clear texels round a glyph: one inside its box for a soft edge, one outside for the filter.
constexpr int s_padding = 2;
constexpr int s_shelfStep = 8;

// Glyphs grow with the window, and a sheet costs its memory whether or not it is filled.
int FirstSide(SDL_Renderer* renderer) {
  int height = 0;
  SDL_GetRendererOutputSize(renderer, nullptr, &height);
  return height > 1200 ? 2048 : 1024;
}

}  // namespace

GlyphSheet::GlyphSheet(SDL_Renderer* renderer, const std::string& dataPath, int maxSide)
    : _renderer(renderer), _rasterizer(dataPath), _maxSide(std::min(maxSide, s_largestSide)) {
  Resize(std::min(FirstSide(renderer), _maxSide));
}

std::optional<GlyphImage> GlyphSheet::Find(Font font, char32_t character, int size, int outline) {
  // The entry stays even if it has no image, so a blank is not rendered again at each call.
  const auto [place, isNew] = _entries.try_emplace({font, character, size, outline});
  Entry& entry = place->second;
  if (isNew) entry.Image = Add(_rasterizer.Render(font, character, size, outline));
  // Frames count from 1 and LastFrame from 0, so a new glyph is counted at once, and each glyph
  // once a frame.
  if (entry.Image && entry.LastFrame != _frame) {
    entry.LastFrame = _frame;
    _liveArea += entry.Image->Box.Size().x * entry.Image->Box.Size().y;
  }
  return entry.Image;
}

// Making room before the sheet is quite full spares a frame with missing letters.
void GlyphSheet::EndFrame() {
  const bool isNearlyFull = _usedHeight > _side * 3 / 4;
  const bool isMostlyStale = _liveArea < static_cast<float>(_side * _side) / 4;
  // Grows if at least a quarter of the sheet was in use, else emptying it is enough. At a side of
  // 1024, nearly full means above 768 rows. A busy sheet of the greatest size is left alone until
  // it overflows.
  if ((_overflowed || isNearlyFull) && !isMostlyStale && _side < _maxSide) {
    Resize(std::min(_side * 2, _maxSide));
  } else if (_overflowed || (isNearlyFull && isMostlyStale)) {
    Clear();
  }
  _liveArea = 0;
  ++_frame;
}

void GlyphSheet::Clear() {
  _entries.clear();
  _shelves.clear();
  _usedHeight = 0;
  _overflowed = false;
}

void GlyphSheet::Resize(int side) {
  _texture = MakeTexture(_renderer, SDL_TEXTUREACCESS_STATIC, side, side);
  Require(_texture.get(), "Cannot make the glyph sheet");
  _side = side;
  Clear();
}

std::optional<GlyphImage> GlyphSheet::Add(const Coverage& coverage) {
  if (coverage.Alpha.empty()) return std::nullopt;
  const auto cell = Reserve(coverage.Width + 2 * s_padding, coverage.Height + 2 * s_padding);
  if (!cell) return std::nullopt;

  // The cell is written whole, clear border included, because Clear leaves old texels in the
  // texture.
  std::vector<SDL_Color> texels(cell->w * cell->h, {255, 255, 255, 0});
  for (int y = 0; y < coverage.Height; ++y) {
    for (int x = 0; x < coverage.Width; ++x) {
      texels[(y + s_padding) * cell->w + x + s_padding].a = coverage.Alpha[y * coverage.Width + x];
    }
  }
  SDL_UpdateTexture(_texture.get(), &*cell, texels.data(), cell->w * 4);

  // Turns y up: a Top of -20 and a Height of 15 give a box from 5 to 20.
  const Rect ink{Vec2(coverage.Left, -coverage.Top - coverage.Height),
                 Vec2(coverage.Left + coverage.Width, -coverage.Top)};
  const Vec2 side(static_cast<float>(_side));
  // Box and UV both keep one of the two clear texels, so they match: a glyph 10 wide has a cell of
  // 14 and shows 12.
  return GlyphImage{.Box = ink.Grown(Vec2(s_padding - 1)),
                    .UV = {Vec2(cell->x + 1, cell->y + cell->h - 1) / side,
                           Vec2(cell->x + cell->w - 1, cell->y + 1) / side}};
}

std::optional<SDL_Rect> GlyphSheet::Reserve(int width, int height) {
  // Rounds up to a whole step, so 21 becomes 24. Such a glyph may use a shelf up to half as high
  // again, here 36.
  const int shelfHeight = (height + s_shelfStep - 1) / s_shelfStep * s_shelfStep;
  // Not marked as an overflow, since emptying the sheet would not make this glyph fit.
  if (width > _side || shelfHeight > _side) return std::nullopt;
  auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& other) {
    return other.Height >= shelfHeight && other.Height <= shelfHeight * 3 / 2 &&
           other.Used + width <= _side;
  });
  if (shelf == _shelves.end()) {
    if (_usedHeight + shelfHeight > _side) {
      _overflowed = true;
      return std::nullopt;
    }
    shelf = _shelves.insert(shelf, {_usedHeight, shelfHeight, 0});
    _usedHeight += shelfHeight;
  }
  shelf->Used += width;
  return SDL_Rect{shelf->Used - width, shelf->Top, width, height};
}

}  // namespace Engine::Sdl
