#pragma once

#include <vector>

#include "game/board/tile_icon_map.h"
#include "game/boosters/booster_action.h"

namespace Game {

// Whirls the tiles to the middle of the board and back. They keep their cells and swap their icons.
class BoosterActionShuffle final : public IBoosterActionUndoable, public IBoosterAction {
 public:
  explicit BoosterActionShuffle(std::vector<TwoWayTileIconMap> iconMaps)
      : _iconMaps(std::move(iconMaps)) {}

  [[nodiscard]] static bool CanExecute(const GameComponents& components);
  bool Execute(GameComponents& components) override;

 private:
  std::vector<TwoWayTileIconMap> _iconMaps;
};

}  // namespace Game
