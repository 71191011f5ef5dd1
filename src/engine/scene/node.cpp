/*
 * Implements the scene tree: layout, visibility, ownership and lookup. A node's rectangle and
 * transform are worked out on demand from its anchors and its parents, so nothing has to be
 * refreshed after a move. Visibility is cached in _shown instead, and RefreshShown passes changes
 * down to components and children. Components come in two steps, Attach and then Create, so that a
 * whole tree can exist before its hooks run.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/graphics/visual.h"
#include "engine/scene/world.h"

namespace Engine {

Node::Node(std::string name) : Name(std::move(name)) {}
Node::~Node() = default;

Rect Node::ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }

// In a parent 200 wide, anchors 0 to 1 with a SizeDelta of -20 give a width of 180, and a pivot of
// 0.5 places it from -90 to 90.
Rect Node::RectIn(const Rect& parent) const {
  const Vec2 size = SizeDelta + (AnchorMax - AnchorMin) * parent.Size();
  return {-Pivot * size, (1.f - Pivot) * size};
}

Vec2 Node::AnchorPointIn(const Rect& parent) const {
  return parent.At(AnchorMin + (AnchorMax - AnchorMin) * Pivot);
}

Transform Node::TransformIn(const Rect& parent) const {
  return Transform::From(AnchorPointIn(parent) + Position + Pose.Offset, Rotation + Pose.Rotation,
                         Scale * Pose.Scale);
}

Vec2 Node::Size() const { return LocalRect().Size(); }

// The inverse of RectIn: asking for 180 in that parent stores -20.
void Node::SetSize(Vec2 size) { SizeDelta = size - (AnchorMax - AnchorMin) * ParentRect().Size(); }

void Node::FillParent() {
  AnchorMin = Position = SizeDelta = Vec2(0);
  AnchorMax = Vec2(1);
}

// With equal anchors the parent's size is multiplied by zero, so the walk up the tree is skipped.
Rect Node::LocalRect() const { return RectIn(AnchorMin == AnchorMax ? Rect{} : ParentRect()); }

Rect Node::WorldRect() const { return WorldTransform().Apply(LocalRect()); }

Transform Node::WorldTransform() const {
  return _parent ? _parent->WorldTransform() * TransformIn(ParentRect()) : Transform{};
}

Vec2 Node::WorldPosition() const {
  return _parent ? _parent->WorldTransform().Apply(AnchorPointIn(ParentRect()) + Position)
                 : Position;
}

// The node must have a parent.
void Node::SetWorldPosition(Vec2 position) {
  Position = _parent->WorldTransform().Inverse().Apply(position) - AnchorPointIn(ParentRect());
}

Vec2 Node::WorldScale() const {
  return _parent ? _parent->WorldScale() * _parent->Pose.Scale * Scale : Scale;
}

float Node::WorldRotation() const {
  return _parent ? _parent->WorldRotation() + _parent->Pose.Rotation + Rotation : Rotation;
}

void Node::SetActive(bool active) {
  _active = active;
  RefreshShown();
}

void Node::RefreshShown() {
  const bool shown = _active && (!_parent || _parent->_shown);
  // An unchanged node ends the descent, since what lies below depends on its parents only through
  // _shown.
  if (std::exchange(_shown, shown) == shown) return;
  // By index, since the hooks may add components and children.
  for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshRunning();
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshShown();
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

void Node::SetParent(Node& parent, Keep keep) {
  if (IsBeingDestroyed()) return;
  // Otherwise the node would end up owning itself through its own subtree.
  if (parent.IsInside(*this)) throw std::logic_error("the node '" + Name + "' cannot hold itself");
  // Read before the move, while _parent is still the old one; Detach needs the old one as well.
  const Vec2 position = WorldPosition(), scale = WorldScale();
  const float rotation = WorldRotation();

  parent._children.push_back(Detach());
  _parent = &parent;
  if (keep == Keep::World) {
    SetWorldPosition(position);
    // WorldRotation now counts the new parent. A node at 30 moved under a parent at 10 reads 40,
    // so its Rotation drops to 20.
    Rotation += rotation - WorldRotation();
    const Vec2 inherited = parent.WorldScale() * parent.Pose.Scale;
    // A zero scale above can't be divided out, so the local scale then stays.
    if (inherited.x != 0 && inherited.y != 0) Scale = scale / inherited;
  }
  RefreshShown();
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

std::size_t Node::SiblingIndex() const {
  const auto& siblings = _parent->_children;
  return static_cast<std::size_t>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                                  siblings.begin());
}

// The index counts without the node itself and is clamped: with A, B, C, moving A to 5 gives B, C,
// A.
void Node::SetSiblingIndex(std::size_t index) {
  auto self = Detach();
  auto& siblings = _parent->_children;
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())),
                  std::move(self));
}

void Node::MakeLastSibling() { SetSiblingIndex(_parent->_children.size()); }

Node& Node::AddChild(std::string name) {
  Node& child = *_children.emplace_back(std::make_unique<Node>(std::move(name)));
  child._parent = this;
  // A new node is active, so it is shown exactly when its parent is.
  child._shown = _shown;
  return child;
}

// Searches level by level, hidden nodes included. For "A/B", an A without a B below it doesn't end
// the search; the next A is tried.
Ref<Node> Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  std::vector<const Node*> queue{this};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->_children) {
      if (child->Name == path.substr(0, slash)) {
        if (slash == std::string_view::npos) return *child;
        if (const auto found = child->Find(path.substr(slash + 1))) return found;
      }
      queue.push_back(child.get());
    }
  }
  return {};
}

void Node::Destroy() { Service<World>().QueueDestroy(*this); }

void Node::KeepAcrossScenes() { SetParent(Service<World>().KeptRoot(), Keep::World); }

Component& Node::Attach(std::unique_ptr<Component> component) {
  component->_node = this;
  if (auto* visual = dynamic_cast<Visual*>(component.get())) _visuals.push_back(visual);
  return *_components.emplace_back(std::move(component));
}

void Node::Create(Component& component) {
  Log::Failures([&] { component.OnCreate(); });
  // Set even when OnCreate has failed, so the component still gets shown and started.
  component._created = true;
  component.RefreshRunning();
}

// Tries the subtree of each scope and then its own name, climbing from Origin to Root, so the
// closest match wins. Origin must lie inside Root, which is what ends the climb.
Node& Detail::ResolveNode(const std::string& path, const ReadContext& context) {
  if (!context.Origin) throw DataError("an asset cannot refer to a node");
  if (path == ".") return *context.Origin;
  for (Node* scope = context.Origin;; scope = scope->Parent()) {
    if (const auto found = scope->Find(path)) return *found;
    if (scope->Name == path) return *scope;
    if (scope == context.Root) throw DataError("there is no node '" + path + "'");
  }
}

}  // namespace Engine
