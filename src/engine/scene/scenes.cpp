/*
 * Starts scene loads and offers plain functions over the World service. LoadHeld queues a load
 * with the world, where it waits for AllowActivation; Load gives that permission at once.
 */
#include "engine/scene/scenes.h"

#include "engine/content/asset.h"
#include "engine/content/bundle.h"
#include "engine/core/service.h"
#include "engine/scene/world.h"

namespace Engine {

// The document is looked up by _name, as the parameter has been moved from; _name must therefore
// stay declared before _nodes.
SceneLoad::SceneLoad(std::string name, LoadSceneMode mode)
    : _name(std::move(name)),
      _mode(mode),
      _nodes(MainBundle().Document("scenes", _name)),
      _startFrame(Time::FrameCount()) {
  if (!_nodes) throw DataError("unknown scene '" + _name + "'");
}

float SceneLoad::Progress() const {
  if (_active) return 1;
  return Time::FrameCount() > _startFrame ? 0.9f : 0;
}

namespace Scenes {

std::shared_ptr<SceneLoad> LoadHeld(std::string name, LoadSceneMode mode) {
  auto load = std::make_shared<SceneLoad>(std::move(name), mode);
  Service<World>().QueueLoad(load);
  return load;
}

void Load(std::string name) { LoadHeld(std::move(name), LoadSceneMode::Single)->AllowActivation(); }

const std::string& ActiveName() { return Service<World>().SceneName(); }
Node& SceneRoot() { return Service<World>().SceneRoot(); }
Node& WorldRoot() { return Service<World>().Root(); }

}  // namespace Scenes
}  // namespace Engine
