#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Visual;

// What a node keeps when it changes parent.
enum class Keep { Local, World };
// ActiveOnly skips hidden descendants; whether the node itself or its parents are hidden never
// matters.
enum class Search { All, ActiveOnly };

// A place in the scene tree, with a rectangle anchored in its parent's (empty unless sized). It
// owns its children and components.
class Node final : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;

  std::string Name;

  // The pivot's offset from its anchor point; under a parent without size, from the parent's
  // origin.
  Vec2 Position{0};
  Vec2 Scale{1};
  float Rotation = 0;
  // Fractions of the parent's rectangle.
  Vec2 AnchorMin{0.5f}, AnchorMax{0.5f};
  Vec2 Pivot{0.5f};
  // The rectangle's size less that of the box between the anchors.
  Vec2 SizeDelta{0};
  // Written by clips.
  Engine::Pose Pose;

  [[nodiscard]] Vec2 Size() const;
  void SetSize(Vec2 size);
  // Stretches over the whole parent.
  void FillParent();
  [[nodiscard]] Rect LocalRect() const;
  [[nodiscard]] Rect WorldRect() const;

  // These leave out the node's own pose, but not those of its parents.
  [[nodiscard]] Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position);
  [[nodiscard]] Vec2 WorldScale() const;
  [[nodiscard]] float WorldRotation() const;
  // From local to world coordinates, as drawn.
  [[nodiscard]] Transform WorldTransform() const;

  [[nodiscard]] bool IsActive() const { return _active; }
  void SetActive(bool active);
  // Active, and so are all its parents.
  [[nodiscard]] bool IsShown() const { return _shown; }

  // The top nodes of a scene have an invisible root as their parent.
  [[nodiscard]] Node* Parent() const { return _parent; }
  [[nodiscard]] const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
  // True for the node itself, too.
  [[nodiscard]] bool IsInside(const Node& ancestor) const;
  // The node becomes the last child.
  void SetParent(Node& parent, Keep keep);
  [[nodiscard]] std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void MakeFirstSibling() { SetSiblingIndex(0); }
  void MakeLastSibling();
  Node& AddChild(std::string name);
  // The nearest descendant with that name; "A/B" is a B below that A.
  [[nodiscard]] Ref<Node> Find(std::string_view path) const;

  // Takes effect at the end of the frame.
  void Destroy();
  // Moves the node out of its scene, so that it survives scene loads.
  void KeepAcrossScenes();

  template <class T>
  T& Add() {
    Component& component = Attach(std::make_unique<T>());
    Create(component);
    return static_cast<T&>(component);
  }

  // The node's own first T, which may be an interface.
  template <class T>
  [[nodiscard]] Ref<T> Get() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return {found, *component};
    }
    return {};
  }

  // The first T on the node or below it in tree order, hidden or not.
  template <class T>
  [[nodiscard]] Ref<T> FindBelow() const {
    if (auto found = Get<T>()) return found;
    for (const auto& child : _children) {
      if (auto found = child->FindBelow<T>()) return found;
    }
    return {};
  }

  template <class T>
  [[nodiscard]] Ref<T> FindAbove() const {
    if (auto found = Get<T>()) return found;
    return _parent ? _parent->FindAbove<T>() : Ref<T>();
  }

  // Visits every T on the node or below it without allocating. `visit` must not change the tree.
  template <class T, class Visit>
  void ForEachBelow(Search search, Visit&& visit) const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) visit(*found);
    }
    for (const auto& child : _children) {
      if (search == Search::All || child->_active) child->ForEachBelow<T>(search, visit);
    }
  }

  template <class T>
  [[nodiscard]] std::vector<Ref<T>> FindAllBelow(Search search = Search::All) const {
    std::vector<Ref<T>> all;
    ForEachBelow<T>(search,
                    [&](T& found) { all.emplace_back(&found, dynamic_cast<Object&>(found)); });
    return all;
  }

 private:
  friend class DrawOrder;
  friend class TreeBuilder;
  friend class World;

  Component& Attach(std::unique_ptr<Component> component);
  static void Create(Component& component);
  std::unique_ptr<Node> Detach();
  void RefreshShown();
  [[nodiscard]] Rect ParentRect() const;
  [[nodiscard]] Rect RectIn(const Rect& parent) const;
  [[nodiscard]] Vec2 AnchorPointIn(const Rect& parent) const;
  [[nodiscard]] Transform TransformIn(const Rect& parent) const;

  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<Visual*> _visuals;
  bool _active = true;
  bool _shown = true;
};

namespace Detail {
[[nodiscard]] Node& ResolveNode(const std::string& path, const ReadContext& context);
}

template <class T>
struct Codec<Ref<T>> {
  static void Read(const Value& value, Ref<T>& ref, const ReadContext& context) {
    ref = nullptr;
    if (value.IsNull()) return;
    Node& node = Detail::ResolveNode(value.AsText(), context);
    if constexpr (std::same_as<T, Node>) {
      ref = node;
    } else {
      ref = node.Get<T>();
      if (!ref) throw DataError("the node '" + node.Name + "' lacks the component expected here");
    }
  }
};

}  // namespace Engine
