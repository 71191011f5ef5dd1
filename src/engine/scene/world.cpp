/*
 * Activates queued scene loads, calls the hooks of components and tears down subtrees. A component
 * waits in _starting, moves to _started just before its Start hook, and leaves that list when its
 * node is torn down. The queues are walked by index, because the hooks called on the way may
 * append to them.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/runtime_state.h"
#include "engine/scene/tree_builder.h"

namespace Engine {

World::World() : _kept(&_root.AddChild("Kept")), _scene(&_root.AddChild("Scene")) {}

void World::ActivateScenes() {
  // A load that a new scene asks for waits for the next frame.
  for (std::size_t i = 0, count = _loads.size(); i < count; ++i) {
    if (const auto load = _loads[i]; load->_allowed) Log::Failures([&] { Activate(*load); });
  }
  // A load that is not allowed is dropped once only this queue holds it, since nobody else could
  // still allow it.
  std::erase_if(_loads, [](const auto& load) {
    return load->_active || (!load->_allowed && load.use_count() == 1);
  });
}

void World::Activate(SceneLoad& load) {
  // Set before the build, so a load that fails partway still counts as done and is erased from the
  // queue.
  load._active = true;
  if (load._mode == LoadSceneMode::Single) {
    // The new scene node is in place before the old one is torn down, so an OnDestroy hook that
    // asks for the scene root gets the new one.
    TearDown(*std::exchange(_scene, &_root.AddChild("Scene")));
    _sceneName = load._name;
    Log::Failures([] { Scenes::OnActiveChanged().Raise(); });
  }
  TreeBuilder::BuildScene(*load._nodes, *_scene);
}

void World::RunStartHooks() {
  // A start hook may show more components, which then start in this pass too.
  for (std::size_t i = 0; i < _starting.size(); ++i) {
    Component* component = _starting[i].Get();
    // A component that was queued twice starts once. One that is not running is dropped with the
    // queue and has to be queued again.
    if (!component || component->_started || !component->_running) continue;
    component->_started = true;
    _started.push_back(component);
    Log::Failures([&] { component->Start(); });
  }
  _starting.clear();
}

void World::RunHook(void (Component::*hook)()) {
  for (Component* component : _started) {
    if (component->_running) Log::Failures([&] { (component->*hook)(); });
  }
}

void World::DestroyDoomed() {
  for (std::size_t i = 0; i < _doomed.size(); ++i) {
    if (Node* node = _doomed[i].Get()) TearDown(*node);
  }
  _doomed.clear();
}

void World::TearDownAll() {
  TearDown(*std::exchange(_scene, &_root.AddChild("Scene")));
  TearDown(*std::exchange(_kept, &_root.AddChild("Kept")));
}

void World::TearDown(Node& node) {
  std::vector<Component*> components;
  // The whole subtree is marked before the first hook runs, parents ahead of their children, and
  // the hooks follow the same order.
  MarkDying(node, components);
  for (Component* component : components) {
    if (component->_created) Log::Failures([&] { component->OnDestroy(); });
  }
  // Again, for whatever the hooks have moved into the subtree.
  components.clear();
  MarkDying(node, components);
  // This list holds plain pointers, so it is pruned before the node is detached.
  std::erase_if(_started, [](const Component* component) { return component->IsBeingDestroyed(); });
  node.Detach();
}

void World::MarkDying(Node& node, std::vector<Component*>& components) {
  Current().Objects.MarkDying(node.GetHandle());
  for (const auto& component : node._components) {
    Current().Objects.MarkDying(component->GetHandle());
    components.push_back(component.get());
  }
  for (const auto& child : node._children) MarkDying(*child, components);
}

}  // namespace Engine
