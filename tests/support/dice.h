#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

namespace Testing {

// A test's own chance, apart from the game's, and the same under every standard library.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : _generator(seed) {}

  // From 0 to one less than `sides`.
  int Roll(std::size_t sides) { return static_cast<int>(_generator() % sides); }
  int Between(int least, int most) { return least + Roll(most - least + 1); }
  bool OneIn(int times) { return Roll(times) == 0; }
  std::uint32_t Seed() { return _generator(); }

  template <class Choices>
  auto Pick(const Choices& choices) {
    return *(std::begin(choices) + Roll(std::size(choices)));
  }
  template <class T>
  T Pick(std::initializer_list<T> choices) {
    return Pick<std::initializer_list<T>>(choices);
  }

 private:
  std::mt19937 _generator;
};

}  // namespace Testing
