#pragma once

#include <string>

#include "bake/value.h"

namespace Bake {

// Aliases and merge keys are resolved, and unquoted scalars get their type.
Value ParseYaml(const std::string& text, const std::string& file);

}  // namespace Bake
