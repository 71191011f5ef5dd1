#pragma once

#include "engine/core/object.h"

namespace Engine {

class Fields;
class Node;

// A behaviour of a node. Its hooks are called by the frame loop; an exception in one is logged.
class Component : public Object {
 public:
  [[nodiscard]] Node& GetNode() const { return *_node; }

  [[nodiscard]] bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is shown.
  [[nodiscard]] bool IsRunning() const { return _running; }

  // The fields that content may set. An override calls its base class's first.
  virtual void Describe(Fields&) {}

 protected:
  // Once, shown or not, when the whole tree exists and its fields are set. A node's children are
  // created before it, and siblings in order.
  virtual void OnCreate() {}
  // Whenever IsRunning changes.
  virtual void OnShow() {}
  virtual void OnHide() {}
  // Once, in the first frame in which it runs, before it is updated or drawn.
  virtual void Start() {}
  virtual void Update() {}
  // After the frame's tasks and tweens.
  virtual void Animate() {}
  virtual void LateUpdate() {}
  // Everything that dies with it is still there, but hears no more events.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class World;

  void RefreshRunning();

  Node* _node = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
};

}  // namespace Engine
