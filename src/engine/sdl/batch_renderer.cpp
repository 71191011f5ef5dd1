/*
 * Draws a frame as batches of textured quads. At a render scale below 1 they go into a smaller
 * target texture, which is then stretched over the viewport. Otherwise, or if that target cannot
 * be had, they are drawn straight into the viewport. The batcher settles the order, one vertex
 * buffer is filled in that order, and each batch draws its own stretch of it.
 */
#include "engine/sdl/batch_renderer.h"

#include <algorithm>
#include <cmath>

namespace Engine::Sdl {
namespace {

// The software renderer names no limit.
constexpr int s_assumedMaxTextureSize = 4096;

// The comparison is false for NaN, which therefore gives 0.
float Saturate(float fraction) { return fraction > 0 ? std::min(fraction, 1.f) : 0; }
// Adding a half rounds to the nearest step, so 0.5 becomes 128.
Uint8 ToByte(float fraction) { return static_cast<Uint8>(Saturate(fraction) * 255 + 0.5f); }
SDL_Color ToBytes(Color c) { return {ToByte(c.R), ToByte(c.G), ToByte(c.B), ToByte(c.A)}; }
SDL_Point Round(Vec2 p) {
  return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

// The software renderer truncates, so an edge a rounding error short would lose a row of pixels.
float Snap(float pixels) { return std::rint(pixels * 64) / 64; }

void SetDrawColor(SDL_Renderer* renderer, Color color) {
  const SDL_Color bytes = ToBytes(color);
  SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, SDL_ALPHA_OPAQUE);
}

}  // namespace

BatchRenderer::BatchRenderer(SDL_Renderer* renderer, const std::string& dataPath, Color letterbox)
    : _renderer(renderer),
      _letterbox(letterbox),
      _glyphs(renderer, dataPath, MaxTextureSize(renderer)),
      _textures(renderer) {}

int BatchRenderer::MaxTextureSize(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  return info.max_texture_width > 0 ? info.max_texture_width : s_assumedMaxTextureSize;
}

void BatchRenderer::Draw(const FrameImage& frame) {
  const SDL_Point corner = Round(frame.Viewport.Min), size = Round(frame.Viewport.Size());
  const SDL_Rect viewport{corner.x, corner.y, size.x, size.y};
  const bool isLetterboxed = corner.x > 0 || corner.y > 0;
  const SDL_Point scaledSize = Round(frame.Viewport.Size() * frame.RenderScale);
  _drawCalls = 0;

  if (frame.RenderScale < 1 && BeginScaled(scaledSize)) {
    Clear(frame.Background);
    // The scale comes from the rounded size, so the quads fill the target exactly: a width of 801
    // at 0.5 gives 401 pixels and a scale of 401/801.
    DrawQuads(frame, Vec2(scaledSize.x, scaledSize.y) / frame.Viewport.Size());
    SDL_SetRenderTarget(_renderer, nullptr);
    Clear(_letterbox);
    SDL_RenderCopy(_renderer, _scaled.get(), nullptr, &viewport);
    ++_drawCalls;
  } else {
    _scaled.reset();
    Clear(isLetterboxed ? _letterbox : frame.Background);
    SDL_RenderSetViewport(_renderer, &viewport);
    // SDL_RenderClear ignores the viewport and has painted the bars, while a fill without a
    // rectangle covers just the viewport.
    if (isLetterboxed) {
      SetDrawColor(_renderer, frame.Background);
      SDL_RenderFillRect(_renderer, nullptr);
      ++_drawCalls;
    }
    DrawQuads(frame, Vec2(1));
    SDL_RenderSetViewport(_renderer, nullptr);
  }
  // Comes after the drawing, because the sheet may be emptied or replaced here and the quads hold
  // places in it.
  _glyphs.EndFrame();
  _textures.EndFrame();
}

void BatchRenderer::Clear(Color color) {
  SetDrawColor(_renderer, color);
  SDL_RenderClear(_renderer);
}

bool BatchRenderer::BeginScaled(SDL_Point size) {
  SDL_Point current{};
  if (_scaled) SDL_QueryTexture(_scaled.get(), nullptr, nullptr, &current.x, &current.y);
  // Without a texture the current size stays 0 by 0, so a first call makes one. The texture is
  // kept for as long as the size stays the same.
  if (current.x != size.x || current.y != size.y) {
    _scaled = MakeTexture(_renderer, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (_scaled) SDL_SetTextureBlendMode(_scaled.get(), SDL_BLENDMODE_NONE);
  }
  return _scaled && SDL_SetRenderTarget(_renderer, _scaled.get()) == 0;
}

void BatchRenderer::DrawQuads(const FrameImage& frame, Vec2 scale) {
  _batcher.Arrange(frame.Quads, frame.Viewport.Size());
  FillBuffers(frame, scale);
  for (const QuadBatcher::Batch& batch : _batcher.Batches()) {
    SDL_Texture* texture = batch.Source ? _textures.Find(*batch.Source) : _glyphs.GetTexture();
    if (!texture) continue;
    const int count = static_cast<int>(batch.Count);
    // Indices count from the vertex pointer that is passed, so every batch can use the same run
    // from the start. A batch with First 10 and Count 3 passes vertices 40 to 51 and the first 18
    // indices.
    SDL_RenderGeometry(_renderer, texture, &_vertices[4 * batch.First], 4 * count, _indices.data(),
                       6 * count);
    ++_drawCalls;
  }
}

void BatchRenderer::FillBuffers(const FrameImage& frame, Vec2 scale) {
  // Quads have y up and SDL has y down: with a height of 600, a y of 590 lands 10 below the top.
  const float height = frame.Viewport.Size().y;
  _vertices.clear();
  for (const std::uint32_t index : _batcher.Order()) {
    const Quad& quad = frame.Quads[index];
    const SDL_Color tint = ToBytes(quad.Tint);
    for (const auto& [position, uv] : quad.Corners) {
      // SDL refuses a whole batch over one texture coordinate that is rounded past the edge.
      _vertices.push_back({{Snap(position.x * scale.x), Snap((height - position.y) * scale.y)},
                           tint,
                           {Saturate(uv.x), Saturate(uv.y)}});
    }
  }
  // The pattern does not depend on the frame, so the buffer only ever grows. Each quad is two
  // triangles, and the third one gets 8, 9, 10, 8, 10, 11.
  while (_indices.size() < 6 * frame.Quads.size()) {
    const int first = static_cast<int>(_indices.size() / 6 * 4);
    for (const int corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + corner);
  }
}

}  // namespace Engine::Sdl
