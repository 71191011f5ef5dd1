#pragma once

#include "bake/art/sprite.h"
#include "bake/content_folder.h"

namespace Bake {

// The resolution is lowered if a side would be longer than `maxTexels`.
Sprite RenderSvg(const SourceFile& svg, int maxTexels);

}  // namespace Bake
