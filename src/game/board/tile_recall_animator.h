#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/board/tile_recall_target.h"

namespace Game {

class GameComponents;
class Tile;

namespace TileRecallAnimator {

struct AnimationConfig {
  Engine::Ref<Game::Tile> Tile;
  // Must be vacant.
  TileRecallTarget RecallTarget;
};

// Takes the tiles out of the bar and flies them to their cells. The board takes no input until the
// last has landed, and then raises OnSettled.
void StartAnimations(GameComponents& components,
                     const std::vector<AnimationConfig>& sequenceConfigs);

}  // namespace TileRecallAnimator
}  // namespace Game
