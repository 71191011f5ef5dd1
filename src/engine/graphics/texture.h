#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {

// RGBA bytes with straight alpha, from the top left.
struct Bitmap {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;
};

// Decodes a PNG or JPEG file. Gives nothing for any other, a damaged one, or one whose header
// announces more than `maxPixels`. It needs no window.
[[nodiscard]] std::optional<Bitmap> DecodeImage(std::string_view file, std::size_t maxPixels);

// A picture, kept as its file: only the renderer holds the pixels, and only while it draws them.
class Texture final : public Object {
 public:
  Texture(std::string file, Vec2 size) : File(std::move(file)), Size(size) {}

  // For files from outside. Null unless DecodeImage accepts it.
  [[nodiscard]] static std::shared_ptr<const Texture> FromFile(std::string file,
                                                               std::size_t maxPixels);

  const std::string File;
  // Not known for atlas pages, whose sprites carry their own.
  const Vec2 Size;
};

struct Atlas {
  std::string Name;
  std::vector<std::shared_ptr<const Texture>> Pages;
};

}  // namespace Engine
