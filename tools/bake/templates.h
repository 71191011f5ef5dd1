#pragma once

#include <string>

#include "bake/content_folder.h"
#include "bake/json.h"

namespace Bake {

// Both give nodes as a bundle holds them: every template copied in and every override applied.
Json ExpandScene(Value scene, const Documents& templates);
Json ExpandTemplate(const std::string& name, const Documents& templates);

}  // namespace Bake
