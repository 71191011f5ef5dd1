/*
 * Draws a sprite in one of four ways, chosen by Type, into the painter's current area. Simple
 * images go out as one sprite, sliced and filled ones share a three-by-three grid, and round ones
 * become a fan of quads. An image without a sprite draws nothing. OnCreate supplies a size where
 * none was authored.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

#include "engine/graphics/painter.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

void DrawSliced(Painter& painter, const Image& image, float fill) {
  const Texture* texture = image.Sprite.GetTexture();
  if (!texture) return;
  const Rect area = painter.State().Area, border = image.Sprite.Border(), uv = image.Sprite.UV();

  // Borders that do not fit shrink on both axes, so that corners stay round.
  float scale = image.BorderScale;
  for (const int axis : {0, 1}) {
    const float borders = border.Min[axis] + border.Max[axis];
    // Borders of 40 and 40 in a width of 60 bring the scale down to at most 0.75, so they take 30
    // each and the middle column vanishes.
    if (borders > 0) scale = std::min(scale, area.Size()[axis] / borders);
  }
  const std::array edges{area.Min, area.Min + border.Min * scale, area.Max - border.Max * scale,
                         area.Max};
  const Vec2 size = image.Sprite.Size();
  // The texture is divided by the unscaled borders, as fractions of the sprite's size, so a
  // shrunken border still shows its whole strip.
  const std::array uvs{uv.Min, uv.At(border.Min / size), uv.At(1.f - border.Max / size), uv.Max};

  // Fill outside 0 to 1 is clamped, and the cut is a position across the whole width, borders
  // included.
  const float cut = Lerp(area.Min.x, area.Max.x, std::clamp(fill, 0.f, 1.f));
  for (std::size_t x = 0; x < 3; ++x) {
    const float left = edges[x].x, right = std::min(edges[x + 1].x, cut);
    // Skips columns beyond the cut and those without width, which also keeps the division below
    // from being by zero.
    if (right <= left) continue;
    // Crops the column instead of squeezing it: a column from 30 to 130 cut at 80 shows half of
    // its texture range.
    const float rightU = Lerp(uvs[x].x, uvs[x + 1].x, (right - left) / (edges[x + 1].x - left));
    for (std::size_t y = 0; y < 3; ++y) {
      painter.DrawRect(texture, {{left, edges[y].y}, {right, edges[y + 1].y}},
                       {{uvs[x].x, uvs[y].y}, {rightU, uvs[y + 1].y}}, image.Color);
    }
  }
}

void DrawRound(Painter& painter, const Image& image) {
  constexpr float s_sector = 20;
  const Texture* texture = image.Sprite.GetTexture();
  if (!texture) return;
  const auto corner = [&](float radius, float degrees) {
    // Fractions run from 0 to 1 across the rectangle, so a radius of 0.5 touches its sides. The
    // same fraction picks the texture point, which keeps the picture aligned.
    const Vec2 fraction = 0.5f + DirectionOf(degrees) * radius;
    return Quad::Corner{painter.State().Area.At(fraction), image.Sprite.UV().At(fraction)};
  };
  // Each quad spans 20 degrees with a centre and three rim points, so 18 quads give a rim of 36
  // segments.
  for (float angle = 0; angle < 360; angle += s_sector) {
    painter.DrawQuad({{corner(0, 0), corner(0.5f, angle), corner(0.5f, angle + s_sector / 2),
                       corner(0.5f, angle + s_sector)},
                      image.Color,
                      texture});
  }
}

Rect FitInside(const Rect& area, Vec2 size) {
  const Vec2 room = area.Size() / size;
  return Rect::Around(area.Center(), size * std::min(room.x, room.y));
}

}  // namespace

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  VX_FIELDS(fields, Sprite, Type, Fill, BorderScale, PreserveAspect);
}

void Image::OnCreate() {
  const Node& node = GetNode();
  // With equal anchors the parent adds no size, so a zero SizeDelta means that none was authored.
  // Stretched nodes are left alone.
  if (node.AnchorMin == node.AnchorMax && node.SizeDelta == Vec2(0)) SetNativeSize();
}

void Image::SetNativeSize() { GetNode().SetSize(Sprite.Size()); }

void Image::Draw(Painter& painter) const {
  if (!Sprite) return;
  const Rect& area = painter.State().Area;
  switch (Type) {
    case Kind::Simple:
      return painter.DrawSprite(Sprite, PreserveAspect ? FitInside(area, Sprite.Size()) : area,
                                Color);
    case Kind::Sliced:
      return DrawSliced(painter, *this, 1);
    case Kind::Filled:
      return DrawSliced(painter, *this, Fill);
    case Kind::Round:
      return DrawRound(painter, *this);
  }
}

}  // namespace Engine
