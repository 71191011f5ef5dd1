#pragma once

#include "engine/graphics/quad_batcher.h"
#include "engine/sdl/glyph_sheet.h"
#include "engine/sdl/texture_cache.h"

namespace Engine::Sdl {

// Draws into the window's back buffer, one call for each batch. Presenting is the window's job.
class BatchRenderer final : public Renderer {
 public:
  BatchRenderer(SDL_Renderer* renderer, const std::string& dataPath, Color letterbox);

  [[nodiscard]] std::optional<GlyphImage> Glyph(Font font, char32_t character, int size,
                                                int outline) override {
    return _glyphs.Find(font, character, size, outline);
  }
  void Draw(const FrameImage& frame) override;

  // Of the last frame.
  [[nodiscard]] int DrawCalls() const { return _drawCalls; }
  [[nodiscard]] static int MaxTextureSize(SDL_Renderer* renderer);

 private:
  void Clear(Color color);
  // Makes the smaller picture the target, if the renderer can.
  bool BeginScaled(SDL_Point size);
  void DrawQuads(const FrameImage& frame, Vec2 scale);
  void FillBuffers(const FrameImage& frame, Vec2 scale);

  SDL_Renderer* _renderer;
  Color _letterbox;
  GlyphSheet _glyphs;
  TextureCache _textures;
  QuadBatcher _batcher;
  TexturePtr _scaled;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
  int _drawCalls = 0;
};

}  // namespace Engine::Sdl
