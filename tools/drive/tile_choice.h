#pragma once

#include <optional>

#include "drive/play_state.h"

namespace Drive {

// The automatic player's judgement. Nothing when no tile is free or the bar has no room.
[[nodiscard]] std::optional<PlayState::Tile> BestTile(const PlayState& state);

}  // namespace Drive
