#pragma once

#include <string>

#include "engine/core/value.h"

namespace Vexmoor {

// The build's settings, with those of `overrideFile` (unless that is empty) in their place. Throws
// std::runtime_error for a faulty file, a setting that the build lacks, or one of the wrong type.
[[nodiscard]] Engine::Value ReadSettings(const std::string& buildFile,
                                         const std::string& overrideFile);

}  // namespace Vexmoor
