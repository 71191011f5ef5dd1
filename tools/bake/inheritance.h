#pragma once

#include <string>

#include "bake/content_folder.h"

namespace Bake {

// The named document merged over its chain of `base` documents.
Value ResolveBase(const std::string& name, const Documents& documents);

}  // namespace Bake
