#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Bake {

using Json = nlohmann::ordered_json;

}  // namespace Bake
