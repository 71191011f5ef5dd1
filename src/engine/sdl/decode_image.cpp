/*
 * Decodes PNG and JPEG files held in memory into RGBA pixels. The picture's size is first read
 * straight from the file's header, so one with too many pixels is refused before a decoder makes
 * room for it. A result of 0 pixels stands for a file that is neither format or whose header was
 * not found.
 */
#include <climits>

#include <SDL_image.h>

#include "engine/graphics/texture.h"
#include "engine/sdl/sdl_support.h"

namespace Engine {
namespace {

// Bytes beyond the end read as zero.
std::uint64_t BigEndian(std::string_view file, std::size_t offset, std::size_t length) {
  std::uint64_t number = 0;
  for (std::size_t i = offset; i < offset + length; ++i) {
    // The bytes 1 and 2 give 1 * 256 + 2 = 258.
    number = number << 8 | (i < file.size() ? static_cast<unsigned char>(file[i]) : 0);
  }
  return number;
}

bool IsPng(std::string_view file) { return file.starts_with("\x89PNG\r\n\x1a\n"); }

std::uint64_t PngPixels(std::string_view file) {
  // The eight-byte signature and a four-byte length precede the chunk's name. Width and height
  // follow it, up to byte 24.
  if (file.size() < 24 || file.substr(12, 4) != "IHDR") return 0;
  return BigEndian(file, 16, 4) * BigEndian(file, 20, 4);
}

// Refuses whatever a lenient decoder would skip, so that both find the same frame header.
std::uint64_t JpegPixels(std::string_view file) {
  if (!file.starts_with("\xff\xd8")) return 0;
  // Ends at the end of the file too, where bytes read as zero, and `at` grows in every round.
  for (std::size_t at = 2; BigEndian(file, at, 1) == 0xff;) {
    const std::uint64_t marker = BigEndian(file, at + 1, 1);
    const bool isFrame = marker >= 0xc0 && marker <= 0xc2;
    const bool isTable = marker == 0xc4 || marker == 0xdb || marker == 0xdd;
    const bool isNote = (marker >= 0xe0 && marker <= 0xef) || marker == 0xfe;
    // The marker, the length and one byte of precision come before the height and the width.
    if (isFrame) return BigEndian(file, at + 5, 2) * BigEndian(file, at + 7, 2);
    if (!isTable && !isNote && marker != 0xff) break;
    // A repeated 0xff is padding. A segment's length includes its own two bytes but not the
    // marker, so a length of 16 moves on by 18.
    at += marker == 0xff ? 1 : 2 + BigEndian(file, at + 2, 2);
  }
  return 0;
}

}  // namespace

Sdl::SurfacePtr Sdl::DecodeSurface(std::string_view file, std::size_t maxPixels) {
  const std::uint64_t pixels = IsPng(file) ? PngPixels(file) : JpegPixels(file);
  // SDL takes the length as an int.
  if (pixels == 0 || pixels > maxPixels || file.size() > INT_MAX) return nullptr;

  const Owned<SDL_RWops, SDL_RWclose> stream(
      SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
  SurfacePtr surface(IsPng(file) ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
  if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

std::optional<Bitmap> DecodeImage(std::string_view file, std::size_t maxPixels) {
  const Sdl::SurfacePtr surface = Sdl::DecodeSurface(file, maxPixels);
  if (!surface) return std::nullopt;
  // Rows of four-byte pixels need no padding.
  const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
  return Bitmap{surface->w, surface->h, {bytes, bytes + std::size_t{4} * surface->w * surface->h}};
}

}  // namespace Engine
