/*
 * Renders a single glyph to alpha coverage, cropped to its ink and placed relative to the pen. An
 * outlined glyph is rendered twice, as a stroke and as a plain face. The face is merged into the
 * stroke, and then whatever the result encloses is filled. Size and outline are state of the
 * shared font, so Render sets the size on each call and RenderStroke puts the outline back to 0.
 */
#include "engine/sdl/glyph_rasterizer.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

namespace Engine::Sdl {
namespace {

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
  // Rows are stepped by the pitch, as they may be longer than their pixels.
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
  return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
}

// `pen` is where the pen is on the surface.
Coverage Crop(const SDL_Surface& surface, SDL_Point pen) {
  // The box starts inside out, so the first inked pixel sets every side. If `right` is still -1
  // afterwards, there was no ink.
  int left = surface.w, right = -1, top = surface.h, bottom = -1;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (AlphaAt(surface, x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return {};
  // With ink in columns 3 to 7 and the pen at 2, Left is 1 and Width is 5.
  Coverage coverage{left - pen.x, top - pen.y, right - left + 1, bottom - top + 1};
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) coverage.Alpha.push_back(AlphaAt(surface, x, y));
  }
  return coverage;
}

Coverage RenderStroke(TTF_Font* font, char32_t character, SDL_Point pen, int outline) {
  TTF_SetFontOutline(font, outline);
  const SurfacePtr surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
  TTF_SetFontOutline(font, 0);
  // An outline widens the surface on each side, which moves the pen inwards by as much.
  return surface ? Crop(*surface, {pen.x + outline, pen.y + outline}) : Coverage{};
}

void Fill(Coverage& stroke, const Coverage& face) {
  for (int y = 0; y < face.Height; ++y) {
    for (int x = 0; x < face.Width; ++x) {
      // Both boxes are measured from the pen: with face.Left at 1 and stroke.Left at -1, the
      // face's first column lands in column 2 of the stroke.
      const int column = face.Left + x - stroke.Left, row = face.Top + y - stroke.Top;
      if (column < 0 || column >= stroke.Width || row < 0 || row >= stroke.Height) continue;
      std::uint8_t& alpha = stroke.Alpha[row * stroke.Width + column];
      // The greater value wins, so the soft edge of the face cannot thin the stroke.
      alpha = std::max(alpha, face.Alpha[y * face.Width + x]);
    }
  }
}

// Inks whatever a stroke encloses, or the eye of an "e" would be left as a pinhole.
void FillHoles(Coverage& stroke) {
  constexpr std::uint8_t s_solid = 255;
  // Everything starts solid. A flood from the border then restores the real alpha wherever it gets
  // to, and what it cannot reach stays inked.
  std::vector<std::uint8_t> filled(stroke.Alpha.size(), s_solid);
  std::vector<SDL_Point> outside;
  for (int x = 0; x < stroke.Width; ++x)
    outside.insert(outside.end(), {{x, 0}, {x, stroke.Height - 1}});
  for (int y = 0; y < stroke.Height; ++y)
    outside.insert(outside.end(), {{0, y}, {stroke.Width - 1, y}});

  while (!outside.empty()) {
    const auto [x, y] = outside.back();
    outside.pop_back();
    if (x < 0 || x >= stroke.Width || y < 0 || y >= stroke.Height) continue;
    const int at = y * stroke.Width + x;
    // Stops at solid ink, and also at a pixel that was already restored, so no pixel spreads twice
    // and the loop ends.
    if (filled[at] == stroke.Alpha[at]) continue;
    filled[at] = stroke.Alpha[at];
    outside.insert(outside.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
  }
  stroke.Alpha = std::move(filled);
}

}  // namespace

GlyphRasterizer::GlyphRasterizer(const std::string& dataPath) {
  for (const Font font : {Font::Title, Font::Body}) {
    const std::string path = fmt::format("{}/Fonts/{}.ttf", dataPath, EnumName(font));
    // The size is provisional, since Render sets its own.
    TTF_Font* opened = Require(TTF_OpenFont(path.c_str(), 16), "Cannot open a font");
    _fonts[static_cast<std::size_t>(font)].reset(opened);
    // Hinting would make a glyph change shape as its text is scaled.
    TTF_SetFontHinting(opened, TTF_HINTING_NONE);
  }
}

Coverage GlyphRasterizer::Render(Font font, char32_t character, int size, int outline) {
  TTF_Font* face = _fonts[static_cast<std::size_t>(font)].get();
  int left = 0, top = 0;
  if (TTF_SetFontSize(face, size) != 0 ||
      TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr) != 0) {
    return {};
  }
  // SDL2_ttf renders a whole line box, widened wherever the glyph sticks out of it.
  const SDL_Point pen{std::max(0, -left), std::max(TTF_FontAscent(face), top)};
  Coverage plain = RenderStroke(face, character, pen, 0);
  if (outline == 0) return plain;

  // A stroke is hollow.
  Coverage grown = RenderStroke(face, character, pen, outline);
  Fill(grown, plain);
  FillHoles(grown);
  return grown;
}

}  // namespace Engine::Sdl
