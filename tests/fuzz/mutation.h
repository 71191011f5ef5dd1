#pragma once

#include <cstdint>
#include <string>

namespace Fuzz {

// Replaces one value of the JSON document that starts at the input's first brace with an awkward
// one, or spoils a few bytes where there is no document. Mutating bytes alone seldom gets past the
// parser. The same seed gives the same result.
[[nodiscard]] std::string Mutate(std::string input, std::uint32_t seed);

}  // namespace Fuzz
