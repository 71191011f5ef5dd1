/*
 * Paints groups of graphics by overwriting their colours in place; the former colours are not
 * kept.
 */
#include "utils/scene/color_util.h"

#include <algorithm>

namespace Quillbay::Utils::ColorUtil {

using Engine::Color;
using Engine::Graphic;

Color DarkenSprites(Sprites sprites, float darkLevel, float alpha) {
  // A level of 0.25 gives a grey of 0.75, and a level above 1 stays black.
  const float light = std::clamp(1 - darkLevel, 0.f, 1.f);
  Color painted{0, 0, 0, 0};
  sprites.ForEach(
      [&](Graphic& graphic) { painted = graphic.Color = {light, light, light, alpha}; });
  return painted;
}

void ColorizeSprites(Sprites sprites, Color color, bool maintainAlpha) {
  sprites.ForEach([&](Graphic& graphic) {
    // Each graphic keeps its own alpha, so a faded one stays faded.
    graphic.Color = maintainAlpha ? color.WithAlpha(graphic.Color.A) : color;
  });
}

void SetSpritesTransparency(Sprites sprites, float alpha) {
  sprites.ForEach([&](Graphic& graphic) { graphic.Color.A = std::clamp(alpha, 0.f, 1.f); });
}

}  // namespace Quillbay::Utils::ColorUtil
