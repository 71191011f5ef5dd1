#pragma once

#include <string>

#include "bake/art/fonts.h"
#include "bake/cache.h"
#include "bake/content_folder.h"
#include "bake/json.h"

namespace Bake {

// The folder art/<name> as {sprites: the sprite table, pages: a list of PNG files}.
Json RenderAtlas(const std::string& name, const ContentFolder& content, Fonts& fonts, Cache& cache);

}  // namespace Bake
