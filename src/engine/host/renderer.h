#pragma once

#include <optional>
#include <span>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace Engine {

class Texture;

// Fonts/<name>.ttf in the data folder.
enum class Font { Title, Body };
VX_ENUM(Font, Title, Body)

struct Quad {
  struct Corner {
    // Screen pixels from the bottom left, at render scale 1.
    Vec2 Position;
    // Fractions of the texture from its top left.
    Vec2 UV;
  };

  // In order around the quad.
  Corner Corners[4];
  Color Tint;
  // Null for the renderer's glyph sheet.
  const Texture* Source = nullptr;
};

// A white glyph on the renderer's glyph sheet.
struct GlyphImage {
  // Pixels from the pen on the baseline, y up.
  Rect Box;
  // Min is the texture coordinate of the box's bottom left corner.
  Rect UV;
};

struct FrameImage {
  // Back to front, with straight alpha.
  std::span<const Quad> Quads;
  Color Background;
  // In window coordinates; the rest of the window is the letterbox.
  Rect Viewport;
  float RenderScale = 1;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // The glyph at `size` pixels to the em, grown by `outline` pixels all round; nothing for a blank.
  // It stays valid until the next Draw has returned.
  [[nodiscard]] virtual std::optional<GlyphImage> Glyph(Font font, char32_t character, int size,
                                                        int outline) = 0;
  virtual void Draw(const FrameImage& frame) = 0;
};

}  // namespace Engine
