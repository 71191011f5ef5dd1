#pragma once

#include <string>

#include "engine/graphics/visual.h"
#include "engine/ui/text_layout.h"

namespace Engine {

// UTF-8 text, centred vertically in its node's rectangle. It shrinks until it fits there; a
// rectangle without width or height sets no limit that way.
class Label final : public Graphic {
 public:
  enum class Alignment { Left, Center, Right };

  std::string Text;
  Engine::Font Font = Engine::Font::Title;
  // Pixels to the em.
  float Size = 60;
  // The factor on Size below which it shrinks no further.
  float MinScale = 0.5f;
  Alignment Align = Alignment::Center;
  bool Wrap = false;
  // In pixels at full size. Drop repeats the outline that much lower, as a lip.
  float Outline = 0;
  float Drop = 0;
  Engine::Color OutlineColor{0, 0, 0, 1};

  // Of the widest line, as drawn.
  [[nodiscard]] float TextWidth() const;
  // True when the text does not fit even at its smallest.
  [[nodiscard]] bool Overflows() const;

  void Describe(Fields& fields) override;
  void Draw(Painter& painter) const override;

 private:
  const TextLayout& Layout(Vec2 box) const;

  mutable TextLayout _layout;
};
VX_ENUM(Label::Alignment, Left, Center, Right)

}  // namespace Engine
