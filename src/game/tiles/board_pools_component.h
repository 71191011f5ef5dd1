#pragma once

#include "engine/prelude.h"

namespace Game {

// Sets up the pools of tiles and shadows, so that none is made or destroyed during play.
class BoardPoolsComponent : public Component {
 public:
  struct PoolsConfig {
    bool ShadowsEnabled = true;
    Prefab TilePrefab;
    Prefab TileShadowPrefab;
  };

  PoolsConfig Config;

  void ConfigurePools(PoolsConfig config);

  void Describe(Fields& fields) override { VX_FIELDS(fields, _poolNode); }

 private:
  void ConfigureTilePool();
  void ConfigureShadowPool();
  void Park(Node& node);

  Ref<Node> _poolNode;
};

}  // namespace Game
