#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Bake {

// 0xAARRGGBB texels, row by row from the top.
struct Image {
  Image() = default;
  Image(int width, int height, std::uint32_t color = 0)
      : Width(width), Height(height), Texels(static_cast<std::size_t>(width * height), color) {}

  std::uint32_t& At(int x, int y) { return Texels[y * Width + x]; }
  std::uint32_t At(int x, int y) const { return Texels[y * Width + x]; }

  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Texels;
};

// Turns premultiplied alpha, which the renderers produce, into straight alpha.
void Unpremultiply(Image& image);

// Gives transparent texels the colour of their visible neighbours, so that filtering draws no dark
// fringe.
void BleedColors(Image& image);

// Copies `image` to (left, top) of `page` and repeats its edges `margin` texels outwards.
void CopyExtruded(const Image& image, Image& page, int left, int top, int margin);

// Blends a premultiplied picture over the middle of an opaque one that is at least as large.
void DrawCentered(const Image& image, Image& background);

std::string EncodePng(const Image& image);
std::string EncodeJpeg(const Image& image);

}  // namespace Bake
