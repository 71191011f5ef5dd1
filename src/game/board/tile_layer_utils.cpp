/*
 * Places and darkens layers by their number, and runs work that spans several layers: the
 * staggered show or hide animation, the list of all icons, and the move of a tile between layers.
 */
#include "game/board/tile_layer_utils.h"

#include <algorithm>

#include "game/board/layer_grid.h"
#include "game/tiles/tile_animators.h"

namespace Game::TileLayerUtils {
namespace {

// Boards up to this size animate at full length.
constexpr float s_unhurriedTileCount = 48;

}  // namespace

Vec2 GetLayerPosition(int layerNum) {
  // Each layer lies one `OverlapHeight` lower than the one above it: layer 1 at 0, layer 3 at
  // twice that height. Even layers get the half cell shift on top.
  const Vec2 drop{0, -Tile::OverlapHeight * static_cast<float>(layerNum - 1)};
  const Vec2 halfCell = Vec2(-Tile::TileWidth, Tile::TileHeight - Tile::OverlapHeight) / 2.f;
  return LayerGrid::IsEvenLayer(layerNum) ? drop + halfCell : drop;
}

float CalculateLayerDarkIntensity(int layerNum, int totalLayerCount, float minDarkness,
                                  float maxDarkness) {
  // The top layer is never blocked, so the range starts at the second.
  const float depth =
      static_cast<float>(layerNum - 2) / static_cast<float>(std::max(totalLayerCount - 1, 1));
  // With five layers, layer 2 gives 0 / 4, layer 3 gives 0.25 and layer 5 gives 0.75. Layer 1
  // would give -0.25, which the clamp raises to 0.
  return Engine::Lerp(minDarkness, maxDarkness, std::clamp(depth, 0.f, 1.f));
}

void AnimateTileLayers(const Layers& layers, bool animateIn, std::function<void()> onComplete) {
  std::vector<Ref<Tile>> tiles;
  for (const auto& layer : layers) {
    const auto added =
        tiles.insert(tiles.end(), layer->GetTiles().begin(), layer->GetTiles().end());
    // `added` is the first tile of this layer, so only its own tiles are reversed and the order of
    // the layers stays.
    if (animateIn) std::reverse(added, tiles.end());
  }
  if (tiles.empty()) {
    if (onComplete) onComplete();
    return;
  }

  const float factor = s_unhurriedTileCount / static_cast<float>(tiles.size());
  // With 60 tiles the factor is 0.8, the step 0.016 s and the first delay 0.2 s. With 96 the
  // factor is 0.5, and the lower bounds hold them at 0.012 s and 0.15 s. The animators get the
  // factor unclamped, so 24 tiles pass 2.
  const Seconds step{std::clamp(factor * 0.02f, 0.012f, 0.02f)};
  Seconds delay{std::clamp(factor * 0.25f, 0.15f, 0.25f)};
  // The counter is shared because every animation gets its own copy of this callback. Whichever
  // tile finishes last brings it to zero, so `onComplete` runs once.
  const auto onTileDone = [left = std::make_shared<std::size_t>(tiles.size()), onComplete] {
    if (--*left == 0 && onComplete) onComplete();
  };
  const auto start =
      animateIn ? TileAppearAnimator::StartAnimation : TileDisappearAnimator::StartAnimation;
  for (const auto& tile : tiles) {
    start(*tile, delay, factor, onTileDone);
    delay += step;
  }
}

std::vector<TileIconMap> GetTileIconMaps(const Layers& layers) {
  std::vector<TileIconMap> maps;
  for (const auto& layer : layers) {
    for (const auto& tile : layer->GetTiles()) {
      maps.push_back({layer->GetLayerNum(), tile->GridXY, tile->IconData});
    }
  }
  return maps;
}

void TransferTileToLayer(Tile& tile, TileLayer& fromLayer, TileLayer& toLayer) {
  // The tile must belong to `fromLayer`. The removal is not tracked, so the cell it leaves does
  // not become a recall target there, and `GridXY` still holds the cell for the insertion.
  fromLayer.RemoveTile(tile, false, false);
  toLayer.InsertTile(tile, tile.GridXY);
}

}  // namespace Game::TileLayerUtils
