#pragma once

#include <cstdint>
#include <string>

// The one generator of the process. Its sequence is the same under every standard library.
namespace Engine::Random {

void Seed(std::uint64_t seed);
// In [min, max); `min` when that range is empty.
[[nodiscard]] int Int(int min, int max);
// In [min, max].
[[nodiscard]] float Float(float min = 0, float max = 1);

// 8-4-4-4-12 lower-case hexadecimal digits from the system's entropy, not from the generator.
[[nodiscard]] std::string NewGuid();

}  // namespace Engine::Random
