#pragma once

#include <string>

#include "bake/content_folder.h"

namespace Bake {

// The named asset merged over its chain of `base` assets.
Value ResolveConfig(const std::string& name, const Documents& assets);

}  // namespace Bake
