#pragma once

#include <string_view>

namespace Fuzz {

// Launches the game with `input` in the place of what that reader takes from outside, and lets it
// use what it has read. The readers are named as the folders in seeds/. Throws std::runtime_error
// when the game misbehaves.
void Feed(std::string_view reader, std::string_view input);

}  // namespace Fuzz
