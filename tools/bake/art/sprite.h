#pragma once

#include <array>

#include "bake/art/image.h"

namespace Bake {

struct Sprite {
  Image Picture;                 // premultiplied when fresh from a renderer
  std::array<double, 2> Size{};  // in canvas pixels, whatever the picture's resolution
  std::array<double, 2> Pivot{0.5, 0.5};
  std::array<double, 4> Border{};
};

}  // namespace Bake
