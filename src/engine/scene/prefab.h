#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace Engine {

// A template of a node tree. An empty one tests false.
class Prefab {
 public:
  Prefab() = default;
  explicit Prefab(std::shared_ptr<const Value> tree) : _tree(std::move(tree)) {}

  // From the main bundle. Throws DataError for an unknown name.
  [[nodiscard]] static Prefab Load(std::string_view name);

  explicit operator bool() const { return _tree != nullptr; }
  [[nodiscard]] std::string Name() const;

  // Makes a copy as the last child of `parent`, or at the top of the scene, and runs its OnCreate
  // hooks. Throws DataError, naming the place in the content, when the template is faulty.
  Node& Instantiate(Node& parent) const;
  Node& Instantiate() const;

  // The same, giving the T on the copy's root.
  template <class T, class... Parent>
  Ref<T> InstantiateAs(Parent&... parent) const {
    return Instantiate(parent...).template Get<T>();
  }

 private:
  std::shared_ptr<const Value> _tree;
};

template <>
struct Codec<Prefab> {
  static void Read(const Value& value, Prefab& prefab, const ReadContext&);
};

}  // namespace Engine
