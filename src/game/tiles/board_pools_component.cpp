/*
 * Gives the shared pools of tiles and shadows their callbacks for making, reusing and returning
 * objects. ConfigurePools stores the config first, because the setup and the callbacks read it.
 * Returned objects are reset, switched off and kept under _poolNode until they are needed again.
 */
#include "game/tiles/board_pools_component.h"

#include "game/tiles/tile.h"
#include "utils/generic_object_pool.h"

namespace Game {
namespace {

using Quillbay::Utils::GenericObjectPool;

constexpr int s_tilesMadeInAdvance = 150;

}  // namespace

void BoardPoolsComponent::ConfigurePools(PoolsConfig config) {
  Config = std::move(config);
  ConfigureTilePool();
  if (Config.ShadowsEnabled) ConfigureShadowPool();
}

// The pools outlive the scene, so their callbacks hold a Ref.
void BoardPoolsComponent::ConfigureTilePool() {
  const Ref<BoardPoolsComponent> self = this;
  const TileOptions options{.Shadows = Config.ShadowsEnabled};
  auto& pool = GenericObjectPool<Tile>::GetPool();
  // The options are copied into the callbacks and stay as they are now, while the prefab is read
  // from Config when a tile is made.
  pool.CreateFunc = [self, options] {
    const auto tile = self->Config.TilePrefab.InstantiateAs<Tile>(*self->_poolNode);
    tile->Initialize(options);
    return tile;
  };
  pool.OnRecyleFunc = [options](Tile& tile) {
    tile.GetNode().SetActive(true);
    tile.Initialize(options);
  };
  pool.OnReturnFunc = [self](Tile& tile) {
    // Reset also returns the tile's shadow to its own pool, so a parked tile holds none.
    tile.Reset();
    self->Park(tile.GetNode());
  };
  // The pool is filled last, when its callbacks are in place.
  pool.FillPool(s_tilesMadeInAdvance);
}

void BoardPoolsComponent::ConfigureShadowPool() {
  const Ref<BoardPoolsComponent> self = this;
  auto& pool = GenericObjectPool<TileShadow>::GetPool();
  pool.CreateFunc = [self] {
    return self->Config.TileShadowPrefab.InstantiateAs<TileShadow>(*self->_poolNode);
  };
  pool.OnRecyleFunc = [](TileShadow& shadow) { shadow.GetNode().SetActive(true); };
  pool.OnReturnFunc = [self](TileShadow& shadow) {
    shadow.Reset();
    self->Park(shadow.GetNode());
  };
}

void BoardPoolsComponent::Park(Node& node) {
  node.SetActive(false);
  node.SetParent(*_poolNode, Keep::Local);
}

}  // namespace Game
