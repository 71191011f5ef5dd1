/*
 * Decodes and uploads a picture on its first request, then serves it from a list keyed by handle.
 * Find stamps the entry with the current frame number. EndFrame evicts by that stamp and then
 * advances the number, so it belongs once at the end of a frame.
 */
#include "engine/sdl/texture_cache.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Engine::Sdl {
namespace {

constexpr std::size_t s_maxPixels = 8192 * 8192;
constexpr int s_largePixels = 512 * 512;
constexpr std::uint64_t s_idleFrames = 600;

}  // namespace

SDL_Texture* TextureCache::Find(const Texture& texture) {
  auto entry = std::ranges::find(_entries, texture.GetHandle(),
                                 [](const Entry& other) { return other.Source.GetHandle(); });
  // A failed load is stored too, with null pixels, so decoding and its log line are not repeated
  // on each draw.
  if (entry == _entries.end()) entry = _entries.insert(entry, Load(texture));
  entry->LastFrame = _frame;
  return entry->Pixels.get();
}

void TextureCache::EndFrame() {
  // A large texture last drawn in frame 100 goes at the end of frame 701, since 601 exceeds 600.
  std::erase_if(_entries, [this](const Entry& entry) {
    return !entry.Source || (entry.IsLarge && _frame - entry.LastFrame > s_idleFrames);
  });
  ++_frame;
}

TextureCache::Entry TextureCache::Load(const Texture& texture) const {
  const SurfacePtr surface = DecodeSurface(texture.File, s_maxPixels);
  TexturePtr pixels;
  if (surface) pixels = MakeTexture(_renderer, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
  if (!pixels) {
    Log::Error("Cannot load a texture: {}", SDL_GetError());
    return {&texture};
  }
  SDL_UpdateTexture(pixels.get(), nullptr, surface->pixels, surface->pitch);
  return {&texture, std::move(pixels), surface->w * surface->h > s_largePixels};
}

}  // namespace Engine::Sdl
