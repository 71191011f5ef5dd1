#pragma once

#include <string>

#include "engine/graphics/sprite.h"

namespace Game {

// A tile's picture. Two are the same when their names are.
struct IconData {
  Engine::Sprite Sprite;
  std::string Name;

  bool operator==(const IconData& other) const { return Name == other.Name; }
};

}  // namespace Game
