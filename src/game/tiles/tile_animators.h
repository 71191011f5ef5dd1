#pragma once

#include <functional>

#include "engine/core/time.h"

namespace Game {

class Tile;

// Each of these first stops the tile's other tweens. A duration factor below 1 hurries it.

namespace TileAppearAnimator {
// Completes when the tile is fully shown, while it is still springing.
void StartAnimation(Tile& tile, Engine::Seconds delay, float durationFactor,
                    std::function<void()> onComplete = {});
}  // namespace TileAppearAnimator

namespace TileDisappearAnimator {
void StartAnimation(Tile& tile, Engine::Seconds delay, float durationFactor,
                    std::function<void()> onComplete = {});
}

namespace TileSelectAnimator {
void StartAnimation(Tile& tile, bool selectState);
}

}  // namespace Game
