#pragma once

#include <string>
#include <string_view>

#include "bake/value.h"

namespace Bake {

// Replaces each ${name} by that member of `parameters`. `at` is where the text begins.
std::string FillText(std::string_view text, const Value& parameters, Place at);

// The same for every key and text of a tree. A text that is one ${name} and nothing else takes the
// parameter's whole value.
void Fill(Value& value, const Value& parameters);

}  // namespace Bake
