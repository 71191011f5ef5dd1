#include "engine/core/random.h"

#include <random>

#include "engine/runtime_state.h"

namespace Engine::Random {
namespace {

// The top half of a SplitMix64 step.
std::uint64_t Next32() {
  std::uint64_t z = Current().RandomState += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return (z ^ (z >> 31)) >> 32;
}

}  // namespace

void Seed(std::uint64_t seed) { Current().RandomState = seed; }

int Int(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next32() * span >> 32));
}

float Float(float min, float max) {
  constexpr float s_steps = (1 << 24) - 1;
  return min + (max - min) * (static_cast<float>(Next32() >> 8) / s_steps);
}

std::string NewGuid() {
  std::random_device entropy;
  const std::uint32_t a = entropy(), b = entropy(), c = entropy(), d = entropy();
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xfff,
                     0x8000 | (c >> 18), c & 0xffff, d);
}

}  // namespace Engine::Random
