/*
 * Works on pictures in memory: converts their alpha, spreads colours into transparent texels,
 * copies and blends them, and encodes them as PNG or JPEG. Texels are handled as whole 32-bit
 * numbers, with colour channels picked out by shifts and alpha treated separately. Both encoders
 * share Encode, which wraps the texels in an SDL surface and differs only in the save function it
 * is given.
 */
#include "bake/art/image.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

namespace Bake {
namespace {

constexpr int s_bleedDistance = 4;
constexpr int s_jpegQuality = 92;
constexpr std::array s_colorShifts{0, 8, 16};

std::uint32_t Alpha(std::uint32_t texel) { return texel >> 24; }
std::uint32_t Channel(std::uint32_t texel, int shift) { return texel >> shift & 0xff; }

std::string Encode(const Image& image, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
  // The surface borrows the texels instead of copying them, so the image must outlive it. The cast
  // is needed because SDL takes a pointer to mutable data.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.Texels.data()),
                                         image.Width, image.Height, 32, image.Width * 4,
                                         SDL_PIXELFORMAT_ARGB8888),
      SDL_FreeSurface);
  // Room for a picture that does not compress at all.
  std::string bytes(image.Texels.size() * 5 + 4096, '\0');
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  if (!surface || !stream || save(surface.get(), stream.get()) != 0) {
    throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
  }
  // The stream's position is the number of bytes written. It can be read here because the save
  // functions pass 0 to keep SDL_image from closing the stream.
  return bytes.substr(0, static_cast<std::size_t>(SDL_RWtell(stream.get())));
}

}  // namespace

void Unpremultiply(Image& image) {
  for (std::uint32_t& texel : image.Texels) {
    const std::uint32_t alpha = Alpha(texel);
    // Alpha 0 would divide by zero, and at 255 both forms are the same.
    if (alpha == 0 || alpha == 255) continue;
    std::uint32_t straight = alpha << 24;
    for (const int shift : s_colorShifts) {
      // Half of alpha is added to round to nearest: channel 64 at alpha 128 gives (16320 + 64) /
      // 128 = 128. The cap keeps a channel above its alpha from spilling into the next one.
      straight |= std::min(255u, (Channel(texel, shift) * 255 + alpha / 2) / alpha) << shift;
    }
    texel = straight;
  }
}

void BleedColors(Image& image) {
  std::vector<bool> colored(image.Texels.size());
  std::vector<int> frontier;
  for (int index = 0; index < std::ssize(colored); ++index) {
    colored[index] = Alpha(image.Texels[index]) > 0;
    if (colored[index]) frontier.push_back(index);
  }
  // Each pass grows the coloured area by one texel, diagonals included. New texels wait in a list
  // of their own, or they would spread further within the same pass.
  for (int ring = 0; ring < s_bleedDistance; ++ring) {
    std::vector<int> next;
    for (const int from : frontier) {
      const int fromX = from % image.Width;
      const int fromY = from / image.Width;
      for (int y = std::max(fromY - 1, 0); y <= std::min(fromY + 1, image.Height - 1); ++y) {
        for (int x = std::max(fromX - 1, 0); x <= std::min(fromX + 1, image.Width - 1); ++x) {
          const int to = y * image.Width + x;
          if (colored[to]) continue;
          colored[to] = true;
          // Only the colour is taken over; alpha stays 0, so the picture looks the same.
          image.Texels[to] = image.Texels[from] & 0xffffff;
          next.push_back(to);
        }
      }
    }
    frontier = std::move(next);
  }
}

void CopyExtruded(const Image& image, Image& page, int left, int top, int margin) {
  for (int y = -margin; y < image.Height + margin; ++y) {
    for (int x = -margin; x < image.Width + margin; ++x) {
      // Coordinates outside the picture are clamped to its nearest edge texel. The page must have
      // room for the margin on all sides, as nothing is checked here.
      page.At(left + x, top + y) =
          image.At(std::clamp(x, 0, image.Width - 1), std::clamp(y, 0, image.Height - 1));
    }
  }
}

void DrawCentered(const Image& image, Image& background) {
  const int left = (background.Width - image.Width) / 2;
  const int top = (background.Height - image.Height) / 2;
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) {
      const std::uint32_t over = image.At(x, y);
      std::uint32_t& under = background.At(left + x, top + y);
      std::uint32_t blended = 0xff000000;
      for (const int shift : s_colorShifts) {
        // The upper picture already carries its alpha, so only the lower one is weighted: 200
        // under channel 64 at alpha 128 gives 200 * 127 / 255 = 99, and 99 + 64 = 163.
        const std::uint32_t showing = Channel(under, shift) * (255 - Alpha(over)) / 255;
        blended |= std::min(255u, Channel(over, shift) + showing) << shift;
      }
      under = blended;
    }
  }
}

std::string EncodePng(const Image& image) {
  return Encode(image, [](SDL_Surface* surface, SDL_RWops* stream) {
    return IMG_SavePNG_RW(surface, stream, 0);
  });
}

std::string EncodeJpeg(const Image& image) {
  return Encode(image, [](SDL_Surface* surface, SDL_RWops* stream) {
    return IMG_SaveJPG_RW(surface, stream, 0, s_jpegQuality);
  });
}

}  // namespace Bake
