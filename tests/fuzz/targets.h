#pragma once

#include <string_view>

namespace Fuzz {

// Two ways to give a reader an input from outside. Both throw when the game misbehaves.
struct Target {
  // The reader alone, which is quick. False if it turned the input away.
  bool (*Read)(std::string_view input);
  // The whole game, which meets the input where a real one would come from and plays on with it.
  void (*Launch)(std::string_view input);
};

// They are named as the folders in seeds/.
[[nodiscard]] const Target& FindTarget(std::string_view name);

}  // namespace Fuzz
