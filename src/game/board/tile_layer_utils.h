#pragma once

#include <functional>
#include <vector>

#include "game/board/tile_icon_map.h"
#include "game/board/tile_layer.h"

namespace Game::TileLayerUtils {

using Layers = std::vector<Ref<TileLayer>>;

// Within the board's layer container.
[[nodiscard]] Vec2 GetLayerPosition(int layerNum);
[[nodiscard]] float CalculateLayerDarkIntensity(int layerNum, int totalLayerCount,
                                                float minDarkness, float maxDarkness);

// One tile after another, the faster the more there are. Without any it completes at once.
void AnimateTileLayers(const Layers& layers, bool animateIn, std::function<void()> onComplete);

[[nodiscard]] std::vector<TileIconMap> GetTileIconMaps(const Layers& layers);
// To the same cell.
void TransferTileToLayer(Tile& tile, TileLayer& fromLayer, TileLayer& toLayer);

}  // namespace Game::TileLayerUtils
