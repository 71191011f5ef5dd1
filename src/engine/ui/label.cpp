/*
 * Lays text out in a box and draws it glyph by glyph, in up to three passes: the dropped outline,
 * the outline, then the fill. Measuring and drawing share one mutable layout, updated from the
 * current fields on each use. Glyph images come in stepped raster sizes and are scaled back to the
 * layout's size when placed.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/painter.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

// Glyphs are rendered in a few sizes, so that an animated label does not flood the glyph sheet, and
// small ones oversized, so that they stay crisp between pixels.
int RasterSize(float pixelsPerEm) {
  constexpr float s_step = 1.3f, s_smallest = 24, s_largest = 256, s_oversizeUpTo = 64;
  // At 40 pixels to the em this wants 60, and the steps 24, 31.2, 40.6, 52.7, 68.5 stop at 68.
  // From 64 up nothing is oversized.
  const float wanted = std::max(pixelsPerEm, std::min(pixelsPerEm * 1.5f, s_oversizeUpTo));
  float size = s_smallest;
  while (size < wanted && size < s_largest) size *= s_step;
  return static_cast<int>(size);
}

}  // namespace

void Label::Describe(Fields& fields) {
  Graphic::Describe(fields);
  VX_FIELDS(fields, Text, Font, Size, MinScale, Align, Wrap, Outline, Drop, OutlineColor);
}

// The reference is to the shared layout, so a later call with another box or changed fields alters
// what it shows.
const TextLayout& Label::Layout(Vec2 box) const {
  _layout.Update(Text, {Font, Size, Size * MinScale, Outline, Wrap, box});
  return _layout;
}

float Label::TextWidth() const {
  const TextLayout& layout = Layout(GetNode().Size());
  return layout.Width() * layout.Size();
}

bool Label::Overflows() const { return !Layout(GetNode().Size()).Fits(); }

void Label::Draw(Painter& painter) const {
  const DrawState& state = painter.State();
  const TextLayout& layout = Layout(state.Area.Size());
  // Text of size 60 laid out at 45 has a shrink of 0.75, which the outline's inset and the drop
  // follow.
  const float em = layout.Size(), shrink = em / Size;
  const int raster = RasterSize(em * Length(state.ToScreen.Y));
  const float alignment = Align == Alignment::Left ? 0 : Align == Alignment::Center ? 0.5f : 1;
  const Rect area = state.Area.Grown({-Outline * shrink, 0});

  const auto drawPass = [&](int outline, float drop, Engine::Color tint) {
    float baseline = area.Center().y + layout.FirstBaseline() * em - drop;
    for (const TextLayout::Line& line : layout.Lines()) {
      Vec2 pen{area.Min.x + (area.Size().x - line.Width * em) * alignment, baseline};
      for (std::size_t i = line.Begin; i < line.End; ++i) {
        const TextLayout::Glyph& glyph = layout.Glyphs()[i];
        if (const auto image =
                painter.GetRenderer().Glyph(glyph.Face, glyph.Character, raster, outline)) {
          painter.DrawRect(nullptr, image->Box, image->UV, tint,
                           Transform::From(pen, 0, Vec2(em / static_cast<float>(raster))));
        }
        // The pen moves on even when the renderer returns no image, so the spacing holds.
        pen.x += glyph.Advance * em;
      }
      baseline -= TextLayout::s_lineHeight * em;
    }
  };

  // The outlines of neighbouring glyphs overlap and would show as blots in a fade, so they go
  // first.
  const float fade = Color.A * state.Alpha;
  // The ink fades faster than the fill: with opaque colours, half the inherited alpha brings it to
  // a quarter here.
  const Engine::Color ink = OutlineColor.WithAlpha(OutlineColor.A * Color.A * fade * fade);
  // Converted to raster pixels: an outline of 6 at size 60 and raster 68 is 6.8, rounded to 7.
  const auto outline = static_cast<int>(std::lround(Outline / Size * static_cast<float>(raster)));
  if (Drop > 0) drawPass(outline, Drop * shrink, ink);
  if (outline > 0) drawPass(outline, 0, ink);
  drawPass(0, 0, Color);
}

}  // namespace Engine
