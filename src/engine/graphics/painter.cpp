/*
 * Runs the visuals in draw order and collects their output as screen quads, which go to the
 * renderer in one call per frame. While a visual draws, _state points to its item, and DrawQuad
 * uses it to fade, transform and clip. The drawing methods therefore need a current item, and
 * DrawTree restores the caller's once the nested tree is done.
 */
#include "engine/graphics/painter.h"

#include <algorithm>
#include <array>

#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/camera.h"

namespace Engine {
namespace {

constexpr float s_faintestAlpha = 1.f / 255;

struct Polygon {
  // Each of the four cuts adds at most one corner; the rest is room for rounding.
  std::array<Quad::Corner, 16> Corners;
  std::size_t Count = 0;

  void Add(const Quad::Corner& corner) {
    if (Count < Corners.size()) Corners[Count++] = corner;
  }

  // The part on the `side` (+1 or -1) of the line at `limit` along `axis`.
  [[nodiscard]] Polygon Cut(int axis, float limit, float side) const {
    Polygon kept;
    for (std::size_t i = 0; i < Count; ++i) {
      // The index wraps so that the last edge returns to the first corner.
      const Quad::Corner &a = Corners[i], &b = Corners[(i + 1) % Count];
      const float depthA = (a.Position[axis] - limit) * side,
                  depthB = (b.Position[axis] - limit) * side;
      if (depthA >= 0) kept.Add(a);
      // Strictly opposite sides only: a corner exactly on the line has depth 0 and is already
      // kept, so no duplicate is added.
      if (depthA * depthB < 0) {
        // The fraction of the way from a to b: depths 3 and -1 give 3 / 4. Texture coordinates use
        // the same fraction, which keeps the picture in place.
        const float t = depthA / (depthA - depthB);
        Quad::Corner crossing{a.Position + (b.Position - a.Position) * t, a.UV + (b.UV - a.UV) * t};
        // Set exactly, since the interpolation may round to just beside the limit.
        crossing.Position[axis] = limit;
        kept.Add(crossing);
      }
    }
    return kept;
  }
};

}  // namespace

void Painter::DrawWorld(Renderer& renderer) {
  _renderer = &renderer;
  _quads.clear();
  DrawItems(DrawOrder::Collect());
  const Screen& screen = Screen::Instance();
  const Ref<Camera> camera = Camera::Main();
  renderer.Draw({_quads, camera ? camera->Background : Color{0, 0, 0, 1}, screen.Viewport(),
                 screen.RenderScale});
}

void Painter::DrawTree(const Node& top, float alpha) {
  const DrawState* caller = _state;
  // Uses an order of its own, because DrawWorld is still iterating over the span that Collect
  // returned.
  DrawItems(_treeOrder.CollectTree(top, alpha));
  _state = caller;
}

void Painter::DrawItems(std::span<const DrawOrder::Item> items) {
  for (const DrawOrder::Item& item : items) {
    if (item.State.Alpha < s_faintestAlpha) continue;
    _state = &item.State;
    item.Owner->Draw(*this);
  }
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, Color tint,
                         const Transform& placement) {
  if (const Texture* texture = sprite.GetTexture())
    DrawRect(texture, area, sprite.UV(), tint, placement);
}

void Painter::DrawRect(const Texture* source, const Rect& area, const Rect& uv, Color tint,
                       const Transform& placement) {
  if (area.IsEmpty()) return;
  DrawQuad({{{placement.Apply(area.Min), uv.Min},
             {placement.Apply(Vec2(area.Max.x, area.Min.y)), {uv.Max.x, uv.Min.y}},
             {placement.Apply(area.Max), uv.Max},
             {placement.Apply(Vec2(area.Min.x, area.Max.y)), {uv.Min.x, uv.Max.y}}},
            tint,
            source});
}

void Painter::DrawQuad(Quad quad) {
  quad.Tint.A = std::min(quad.Tint.A * _state->Alpha, 1.f);
  if (quad.Tint.A < s_faintestAlpha) return;
  bool inside = true;
  for (Quad::Corner& corner : quad.Corners) {
    // Applied to every corner, even after one has fallen outside, because AddClipped expects them
    // all in screen coordinates.
    corner.Position = _state->ToScreen.Apply(corner.Position);
    inside = inside && _state->Clip.Contains(corner.Position);
  }
  if (inside) {
    _quads.push_back(quad);
  } else {
    AddClipped(quad);
  }
}

void Painter::AddClipped(const Quad& quad) {
  Polygon polygon;
  for (const Quad::Corner& corner : quad.Corners) polygon.Add(corner);
  for (const int axis : {0, 1}) {
    polygon = polygon.Cut(axis, _state->Clip.Min[axis], 1).Cut(axis, _state->Clip.Max[axis], -1);
  }
  const auto& corners = polygon.Corners;
  // A fan around corner 0, two triangles to a quad. Five corners give 0, 1, 2, 3 and then 0, 3, 4,
  // 4, where the repeated corner makes a triangle; fewer than three give nothing.
  for (std::size_t i = 1; i + 1 < polygon.Count; i += 2) {
    const std::size_t last = std::min(i + 2, polygon.Count - 1);
    _quads.push_back(
        {{corners[0], corners[i], corners[i + 1], corners[last]}, quad.Tint, quad.Source});
  }
}

}  // namespace Engine
