#pragma once

// For the files of this folder only: nothing outside it sees SDL.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <SDL.h>

namespace Engine::Sdl {

template <auto Free>
struct Deleter {
  void operator()(auto* resource) const { Free(resource); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

using SurfacePtr = Owned<SDL_Surface, SDL_FreeSurface>;
using TexturePtr = Owned<SDL_Texture, SDL_DestroyTexture>;

// Throws, with SDL's reason, if `resource` is null.
template <class T>
T* Require(T* resource, const std::string& failure) {
  if (!resource) throw std::runtime_error(failure + ": " + SDL_GetError());
  return resource;
}

// As DecodeImage, but in place: an RGBA32 surface, or null.
[[nodiscard]] SurfacePtr DecodeSurface(std::string_view file, std::size_t maxPixels);

// RGBA32, blended and filtered. Null if the renderer cannot make it.
[[nodiscard]] inline TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_TextureAccess access,
                                            int width, int height) {
  TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height));
  if (texture) {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  return texture;
}

}  // namespace Engine::Sdl
