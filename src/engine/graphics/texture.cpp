/*
 * Decodes an image once to check it and learn its size, then keeps only the file.
 */
#include "engine/graphics/texture.h"

namespace Engine {

std::shared_ptr<const Texture> Texture::FromFile(std::string file, std::size_t maxPixels) {
  const auto bitmap = DecodeImage(file, maxPixels);
  if (!bitmap) return nullptr;
  return std::make_shared<Texture>(std::move(file), Vec2(bitmap->Width, bitmap->Height));
}

}  // namespace Engine
