#pragma once

#include "game/board/layer_stack.h"

namespace Game {

struct BoardConfig;

// Builds the layers from the top down, each under the one before, then trims the bottom until the
// tile count is a multiple of `matchLength`. A seeded board depends on the order of the draws.
[[nodiscard]] LayerStack GenerateLayers(const BoardConfig& config, int matchLength);

}  // namespace Game
