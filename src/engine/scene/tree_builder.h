#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace Engine {

// Makes nodes from their baked description. A faulty description throws DataError and leaves
// nothing.
class TreeBuilder {
 public:
  static Node& BuildTree(const Value& description, Node& parent);
  static void BuildScene(const Value& descriptions, Node& parent);

 private:
  struct Pending {
    Component* Made;
    const Value* Description;
  };

  explicit TreeBuilder(Node& parent) : _parent(parent) {}
  ~TreeBuilder();

  Node& AddTop(const Value& description);
  void Fill(Node& node, const Value& description);
  // References are looked up no higher than `scope`.
  void Finish(Node& scope);

  Node& _parent;
  // Removed again unless the build is finished.
  std::vector<Node*> _tops;
  std::vector<Pending> _components;
};

}  // namespace Engine
