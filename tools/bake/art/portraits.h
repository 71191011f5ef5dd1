#pragma once

#include <string>

#include "bake/art/fonts.h"
#include "bake/content_folder.h"

namespace Bake {

// A JPEG file from an entry {emoji, background} of the avatar list.
std::string RenderAvatar(const Value& entry, Fonts& fonts);

// A PNG file.
std::string RenderIcon(const SourceFile& svg);

}  // namespace Bake
