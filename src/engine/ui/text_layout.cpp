/*
 * Decodes UTF-8 text into glyphs with advances in ems, breaks them into lines and shrinks the type
 * size until the result fits its box. The glyphs are measured once per update, because their
 * advances in ems don't depend on the size. The room does, so the lines are broken again after
 * each shrinking step.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <unordered_map>

#include "engine/content/asset.h"

namespace Engine {
namespace {

struct FontMetrics {
  static constexpr std::string_view s_section = "fonts";

  float CapHeight = 0;
  std::unordered_map<char32_t, float> Advances;
};

// Takes one character off the front; a byte that starts none reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The number of leading one bits is the length of the sequence: none for ASCII, one for a stray
  // continuation byte. The bytes C3 A9 have length 2; the lead gives 3, and 3 << 6 | 0x29 is 0xE9.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return U'?';
  char32_t character = lead & (0x7fu >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays in the text and is read as the start of the next
    // character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return U'?';
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character;
}

}  // namespace

template <>
struct Codec<FontMetrics> {
  static void Read(const Value& value, FontMetrics& metrics, const ReadContext&) {
    metrics.CapHeight = FromValue<float>(value["capHeight"]);
    for (const Vec2 pair : FromValue<std::vector<Vec2>>(value["advances"])) {
      metrics.Advances[static_cast<char32_t>(pair.x)] = pair.y;
    }
  }
};

namespace {

const FontMetrics& MetricsOf(Font font) { return *LoadAsset<FontMetrics>(EnumName(font)); }

TextLayout::Glyph Measure(char32_t character, Font font) {
  if (character == U'\n') return {character, font, 0};
  for (const Font face : {font, font == Font::Title ? Font::Body : Font::Title}) {
    const auto& advances = MetricsOf(face).Advances;
    if (const auto found = advances.find(character); found != advances.end())
      return {character, face, found->second};
  }
  // The style's font must have a question mark, or at() throws.
  return {U'?', font, MetricsOf(font).Advances.at(U'?')};
}

}  // namespace

void TextLayout::Update(const std::string& text, const Style& style) {
  constexpr float s_shrinkStep = 0.96f;
  if (text == _text && style == _style) return;
  _text = text;
  _style = style;
  _capHeight = MetricsOf(style.Face).CapHeight;

  _glyphs.clear();
  for (std::string_view rest = text; !rest.empty();)
    _glyphs.push_back(Measure(TakeCharacter(rest), style.Face));
  _size = style.Size;
  BreakLines();
  // Stops at MinSize, or at 1 if that is larger, even when the text still doesn't fit. From 40
  // with a MinSize of 38, the sizes are 38.4 and then 38.
  while (!Fits() && _size > std::max(style.MinSize, 1.f)) {
    _size = std::max(_size * s_shrinkStep, style.MinSize);
    BreakLines();
  }
}

Vec2 TextLayout::Room() const {
  const auto ems = [&](float pixels, float margin) {
    // The margin is divided by the full size, so it shrinks along with the text. A box of 200 with
    // a margin of 10 at full size 40 leaves 4.5 ems, and 9.5 once the size is 20. A side of 0 sets
    // no limit.
    return pixels > 0 ? pixels / _size - 2 * margin / _style.Size
                      : std::numeric_limits<float>::max();
  };
  return {ems(_style.Box.x, _style.Margin), ems(_style.Box.y, 0)};
}

void TextLayout::BreakLines() {
  const float room = Room().x;
  _lines.clear();
  Line line{0, 0, 0}, upToLastSpace = line;
  for (std::size_t i = 0; i < _glyphs.size(); ++i) {
    const Glyph& glyph = _glyphs[i];
    if (glyph.Character == U' ') upToLastSpace = line;
    // A word too long for the room stays whole, since there is no earlier space on its line to
    // break at.
    const bool full =
        _style.Wrap && line.Width + glyph.Advance > room && upToLastSpace.End > line.Begin;
    if (glyph.Character == U'\n' || full) {
      _lines.push_back(full ? upToLastSpace : line);
      // End is the index of the space or newline itself, which the loop's increment then skips.
      // With advances of 1 and room for 4, "aa bb" breaks at its last letter and goes back to
      // index 2, so the next line starts at 3.
      i = _lines.back().End;
      line = upToLastSpace = {i + 1, i + 1, 0};
    } else {
      line = {line.Begin, i + 1, line.Width + glyph.Advance};
    }
  }
  // Even empty text gets one line.
  _lines.push_back(line);
}

float TextLayout::Width() const {
  return _lines.empty() ? 0 : std::ranges::max(_lines, {}, &Line::Width).Width;
}

float TextLayout::ExtraLinesHeight() const {
  return static_cast<float>(_lines.size() - 1) * s_lineHeight;
}

// Centres the block from the last baseline to the top of the first line's capitals. Two lines with
// a cap height of 0.7 give 0.25; a single line gives -0.35, below the middle.
float TextLayout::FirstBaseline() const { return (ExtraLinesHeight() - _capHeight) / 2; }

bool TextLayout::Fits() const { return Width() <= Room().x && ExtraLinesHeight() + 1 <= Room().y; }

}  // namespace Engine
