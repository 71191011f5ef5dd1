#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/scene/node.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };
VX_ENUM(LoadSceneMode, Single, Additive)

// A scene that has been read and waits to be allowed in, which happens at the start of a frame.
class SceneLoad {
 public:
  SceneLoad(std::string name, LoadSceneMode mode);

  // 0 in the frame it was asked for, 0.9 while it waits, 1 once it is active.
  [[nodiscard]] float Progress() const;
  void AllowActivation() { _allowed = true; }

 private:
  friend class World;

  std::string _name;
  LoadSceneMode _mode;
  std::shared_ptr<const Value> _nodes;
  std::uint64_t _startFrame;
  bool _allowed = false;
  bool _active = false;
};

namespace Scenes {

// Both throw DataError for an unknown scene.
[[nodiscard]] std::shared_ptr<SceneLoad> LoadHeld(std::string name, LoadSceneMode mode);
void Load(std::string name);

[[nodiscard]] const std::string& ActiveName();
// Raised when a scene has replaced the last one, before its nodes are made.
[[nodiscard]] inline Event<>& OnActiveChanged() {
  struct ActiveChanged : Event<> {};
  return Service<ActiveChanged>();
}
// Raised in each frame after its input, before any component is started or updated, so that what
// the whole frame reads can be worked out first.
[[nodiscard]] inline Event<>& OnFrameBegin() {
  struct FrameBegin : Event<> {};
  return Service<FrameBegin>();
}
// The parent of the scene's top nodes.
[[nodiscard]] Node& SceneRoot();
// Above both the scene and the nodes that are kept across scenes.
[[nodiscard]] Node& WorldRoot();

// The first T anywhere, hidden or not. It walks the whole tree, so keep the result.
template <class T>
[[nodiscard]] Ref<T> Find() {
  return WorldRoot().FindBelow<T>();
}

}  // namespace Scenes
}  // namespace Engine
