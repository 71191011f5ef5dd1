#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/value.h"

namespace Drive {

// The puzzle of a game scene.
struct PlayState {
  struct Tile {
    // 0 is the recall row.
    int Layer = 0, Col = 0, Row = 0;
    std::string Icon;
    bool Free = false;
    Engine::Vec2 Position{0};
    // Covered so well that nothing of it shows.
    bool Hidden = false;

    bool operator==(const Tile&) const = default;
  };

  int BoardIndex = 0;
  bool Input = false;
  // The recall row, then the layers from the top down; hidden tiles too.
  std::vector<Tile> Tiles;
  unsigned Slots = 0;
  // From left to right, with those that are still arriving or already leaving.
  std::vector<std::string> BarIcons;
  std::uint32_t Score = 0;
  int Multiplier = 1;

  // As the line protocol reports it.
  void AddTo(Engine::Value& state) const;
};

// Nothing outside the game scenes.
[[nodiscard]] std::optional<PlayState> ReadPlayState();

}  // namespace Drive
