#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/sdl/sdl_support.h"

namespace Engine::Sdl {

// The pixels of the textures in use, decoded when they are first drawn.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

  // Null for a picture that cannot be decoded.
  [[nodiscard]] SDL_Texture* Find(const Texture& texture);
  // Frees the textures that are gone, and large ones that have not been drawn for a while.
  void EndFrame();

 private:
  struct Entry {
    Ref<const Texture> Source;
    TexturePtr Pixels;
    bool IsLarge = false;
    std::uint64_t LastFrame = 0;
  };

  [[nodiscard]] Entry Load(const Texture& texture) const;

  SDL_Renderer* _renderer;
  std::vector<Entry> _entries;
  std::uint64_t _frame = 0;
};

}  // namespace Engine::Sdl
