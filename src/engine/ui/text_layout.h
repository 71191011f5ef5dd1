#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/host/renderer.h"

namespace Engine {

// Breaks text into lines from the fonts' baked measures, so that it needs no renderer.
class TextLayout {
 public:
  struct Style {
    Font Face = Font::Title;
    float Size = 0;
    float MinSize = 0;
    // Kept free around the text at full size.
    float Margin = 0;
    bool Wrap = false;
    Vec2 Box{0};

    bool operator==(const Style&) const = default;
  };
  // Measured in ems.
  struct Glyph {
    char32_t Character;
    // The other font stands in for a character that the style's lacks.
    Font Face;
    float Advance;
  };
  struct Line {
    std::size_t Begin, End;
    float Width;
  };

  static constexpr float s_lineHeight = 1.2f;

  // Does nothing when text and style are those of the last call.
  void Update(const std::string& text, const Style& style);

  [[nodiscard]] const std::vector<Glyph>& Glyphs() const { return _glyphs; }
  [[nodiscard]] const std::vector<Line>& Lines() const { return _lines; }
  // Pixels to the em, after shrinking.
  [[nodiscard]] float Size() const { return _size; }
  // In ems, as is the next.
  [[nodiscard]] float Width() const;
  // How far the first baseline lies above the middle of the text.
  [[nodiscard]] float FirstBaseline() const;
  [[nodiscard]] bool Fits() const;

 private:
  void BreakLines();
  [[nodiscard]] Vec2 Room() const;
  [[nodiscard]] float ExtraLinesHeight() const;

  std::string _text;
  Style _style;
  std::vector<Glyph> _glyphs;
  std::vector<Line> _lines;
  float _size = 0;
  float _capHeight = 0;
};

}  // namespace Engine
