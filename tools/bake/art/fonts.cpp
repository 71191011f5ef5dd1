/*
 * Measures text fonts and draws emoji through SDL_ttf. The constructor starts the library and the
 * destructor shuts it down. Between them, each public method takes the mutex, opens the font it
 * needs and closes it again before the lock is released, so no font handle outlives a call.
 */
#include "bake/art/fonts.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

#include <SDL_ttf.h>
#include <glib.h>
#include <nlohmann/json.hpp>

namespace Bake {
namespace {

// At this size a pixel is a thousandth of an em: Ems turns an advance of 550 into 0.55.
constexpr int s_emSize = 1000;
constexpr int s_emojiSize = 109;  // the only size that the emoji font holds
constexpr int s_emojiWidth = 136;
constexpr int s_emojiHeight = 128;
constexpr std::string_view s_variationSelector = "\uFE0F";

// Latin letters, general punctuation and currency signs.
constexpr std::array<std::pair<Uint32, Uint32>, 4> s_measuredRanges{
    {{0x20, 0x7e}, {0xa0, 0x17f}, {0x2000, 0x206f}, {0x20a0, 0x20bf}}};

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Font Open(const FontPackage& package, int size) {
  Font font(TTF_OpenFont(package.File, size), TTF_CloseFont);
  if (!font) throw std::runtime_error(fmt::format("{}: {}", package.File, TTF_GetError()));
  return font;
}

struct Glyph {
  int Left = 0, Right = 0, Bottom = 0, Top = 0, Advance = 0;
};

Glyph MeasureGlyph(TTF_Font* font, Uint32 codePoint) {
  Glyph glyph;
  TTF_GlyphMetrics32(font, codePoint, &glyph.Left, &glyph.Right, &glyph.Bottom, &glyph.Top,
                     &glyph.Advance);
  return glyph;
}

double Ems(int pixels) { return static_cast<double>(pixels) / s_emSize; }

bool ProvidesAll(TTF_Font* font, const std::string& text) {
  // The decoding calls below need valid UTF-8, so that is checked first. Empty text is refused
  // because the loop would accept it.
  if (text.empty() || !g_utf8_validate(text.c_str(), -1, nullptr)) return false;
  for (const char* next = text.c_str(); *next; next = g_utf8_find_next_char(next, nullptr)) {
    // Looks at single code points only; a sequence without a joint glyph passes here and is caught
    // by its width in RenderEmoji.
    if (!TTF_GlyphIsProvided32(font, g_utf8_get_char(next))) return false;
  }
  return true;
}

}  // namespace

Fonts::Fonts() {
  if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
}

Fonts::~Fonts() { TTF_Quit(); }

Json Fonts::Measure(const FontPackage& package) {
  const std::scoped_lock lock(_mutex);
  // Declared after the lock and therefore destroyed before it: closing the font is a library call
  // too. RenderEmoji relies on the same order.
  const Font font = Open(package, s_emSize);
  // Hinting fits glyphs to the pixel grid of one size, but these metrics are scaled to others.
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);

  Json advances = Json::array();
  for (const auto& [first, last] : s_measuredRanges) {
    for (Uint32 codePoint = first; codePoint <= last; ++codePoint) {
      if (!TTF_GlyphIsProvided32(font.get(), codePoint)) continue;
      // Fonts also claim characters that they draw as nothing.
      const Glyph glyph = MeasureGlyph(font.get(), codePoint);
      // Spaces draw nothing either, but layout needs their advance.
      if (glyph.Right > glyph.Left || g_unichar_isspace(codePoint)) {
        advances.push_back({codePoint, Ems(glyph.Advance)});
      }
    }
  }
  // SDL_ttf gives the descent as a negative number, hence the minus: the table holds it as a
  // distance below the baseline.
  return {{"ascent", Ems(TTF_FontAscent(font.get()))},
          {"descent", Ems(-TTF_FontDescent(font.get()))},
          {"capHeight", Ems(MeasureGlyph(font.get(), 'H').Top)},
          {"advances", advances}};
}

Image Fonts::RenderEmoji(const std::string& emoji, const Place& at) {
  // Every glyph of this font is in colour, and its sequences are listed without the selector.
  std::string text = emoji;
  // The selector may occur several times within a sequence. If nothing else is left, ProvidesAll
  // refuses the empty text and the error below names the emoji as it was written.
  for (std::size_t found; (found = text.find(s_variationSelector)) != text.npos;) {
    text.erase(found, s_variationSelector.size());
  }

  const std::scoped_lock lock(_mutex);
  const Font font = Open(s_emojiFont, s_emojiSize);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      ProvidesAll(font.get(), text)
          ? TTF_RenderUTF8_Blended(font.get(), text.c_str(), {255, 255, 255, 255})
          : nullptr,
      SDL_FreeSurface);
  // Parts without a joint glyph are drawn side by side: two of them take about 272 pixels, above
  // the limit of 204, while a single glyph takes 136.
  if (!surface || surface->w > s_emojiWidth * 3 / 2) {
    throw ContentError(at, "the emoji font has no glyph for '{}'", emoji);
  }

  Image image(s_emojiWidth, s_emojiHeight);
  for (int y = 0; y < std::min(surface->h, image.Height); ++y) {
    // Copied row by row because the surface's pitch may exceed its width. A smaller surface leaves
    // the rest transparent, and a larger one is cut off.
    std::memcpy(&image.At(0, y), static_cast<const char*>(surface->pixels) + y * surface->pitch,
                std::min(surface->w, image.Width) * sizeof(std::uint32_t));
  }
  return image;
}

}  // namespace Bake
