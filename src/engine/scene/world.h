/*
 * Holds the node tree, whose root has one branch for the current scene and one for what is kept,
 * together with queues of loads, starts and removals. Queueing only records a request, and the
 * matching method carries it out when it is called. Replacing a scene swaps the scene branch and
 * leaves the kept one alone.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"

namespace Engine {

// The node tree and the calling of its hooks. Game code reaches it through Scenes and Node.
class World {
 public:
  World();

  [[nodiscard]] Node& Root() { return _root; }
  [[nodiscard]] Node& SceneRoot() { return *_scene; }
  [[nodiscard]] Node& KeptRoot() { return *_kept; }
  [[nodiscard]] const std::string& SceneName() const { return _sceneName; }

  void QueueLoad(std::shared_ptr<SceneLoad> load) { _loads.push_back(std::move(load)); }
  void QueueStart(Component& component) { _starting.emplace_back(component); }
  void QueueDestroy(Node& node) { _doomed.emplace_back(node); }

  void ActivateScenes();
  void RunStartHooks();
  void Update() { RunHook(&Component::Update); }
  void Animate() { RunHook(&Component::Animate); }
  void LateUpdate() { RunHook(&Component::LateUpdate); }
  void DestroyDoomed();
  void TearDownAll();

 private:
  void Activate(SceneLoad& load);
  void RunHook(void (Component::*hook)());
  void TearDown(Node& node);
  static void MarkDying(Node& node, std::vector<Component*>& components);

  // Must stay declared ahead of _kept and _scene, whose initialisers add children to it.
  Node _root{"World"};
  Node* _kept;
  Node* _scene;
  std::string _sceneName;
  std::vector<std::shared_ptr<SceneLoad>> _loads;
  // References rather than pointers, since a component may be gone before its turn comes.
  std::vector<Ref<Component>> _starting;
  // Pruned whenever something is torn down.
  std::vector<Component*> _started;
  std::vector<Ref<Node>> _doomed;
};

}  // namespace Engine
