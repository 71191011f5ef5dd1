/*
 * Builds nodes from content in two stages. Fill creates nodes and attaches components without
 * running hooks, noting each component with its description. Finish then reads the fields, when
 * references can reach the whole new tree, and calls the OnCreate hooks last. A fault before the
 * hooks makes the destructor take the partial tree out again.
 */
#include "engine/scene/tree_builder.h"

#include <fmt/core.h>

#include "engine/core/service.h"
#include "engine/scene/component_registry.h"

namespace Engine {
namespace {

Rect ReadAnchors(const Value& value) {
  static constexpr std::pair<std::string_view, Rect> s_named[] = {
      {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
      {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
      {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
      {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
      {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
      {"top-edge", {{0, 1}, {1, 1}}},           {"bottom-edge", {{0, 0}, {1, 0}}},
      {"left-edge", {{0, 0}, {0, 1}}},          {"right-edge", {{1, 0}, {1, 1}}},
      {"across", {{0, 0.5f}, {1, 0.5f}}},       {"down", {{0.5f, 0}, {0.5f, 1}}},
  };
  if (value.IsText()) {
    for (const auto& [name, anchors] : s_named) {
      if (name == value.AsText()) return anchors;
    }
    throw DataError("unknown anchor '" + value.AsText() + "'");
  }
  const auto n = FromValue<std::vector<float>>(value);
  // Two numbers anchor to a point, so [0, 1] equals "top-left". Four are the minimum x and y, then
  // the maximum x and y.
  if (n.size() == 2) return {{n[0], n[1]}, {n[0], n[1]}};
  if (n.size() == 4) return {{n[0], n[1]}, {n[2], n[3]}};
  throw DataError("an anchor takes two or four numbers");
}

void ReadPlacement(Node& node, const Value& description) {
  // No CheckAllTaken follows, because the same object also holds keys such as "children".
  Fields fields(description, {});
  bool active = true;
  fields("position", node.Position);
  fields("size", node.SizeDelta);
  fields("pivot", node.Pivot);
  fields("scale", node.Scale);
  fields("rotation", node.Rotation);
  fields("active", active);
  node.SetActive(active);
  if (const Value* anchor = description.Find("anchor")) {
    const Rect anchors = ReadAnchors(*anchor);
    node.AnchorMin = anchors.Min;
    node.AnchorMax = anchors.Max;
  }
}

// Puts the place in the content before a fault's message.
template <class Action>
void At(const Value& description, std::string_view subjectKey, Action action) {
  try {
    action();
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}: {}", description["at"].TextOr("?"),
                                description[subjectKey].TextOr("?"), error.what()));
  }
}

// Lets callers loop over a missing list. The empty one is static because a reference to it is
// returned.
const Value::List& ListOrNone(const Value& value) {
  static const Value::List s_none;
  return value.IsNull() ? s_none : value.AsList();
}

}  // namespace

Node& TreeBuilder::BuildTree(const Value& description, Node& parent) {
  TreeBuilder builder(parent);
  Node& top = builder.AddTop(description);
  builder.Finish(top);
  return top;
}

void TreeBuilder::BuildScene(const Value& descriptions, Node& parent) {
  TreeBuilder builder(parent);
  for (const Value& description : descriptions.AsList()) builder.AddTop(description);
  builder.Finish(parent);
}

TreeBuilder::~TreeBuilder() {
  // Does nothing after a successful build, as Finish has emptied _tops. Otherwise the pointer
  // Detach returns is dropped, which destroys the subtree.
  for (Node* top : _tops) top->Detach();
}

Node& TreeBuilder::AddTop(const Value& description) {
  // Recorded before Fill, so that a fault in there still removes the node.
  Node& top = *_tops.emplace_back(&_parent.AddChild(description["name"].TextOr("")));
  Fill(top, description);
  return top;
}

void TreeBuilder::Fill(Node& node, const Value& description) {
  At(description, "name", [&] { ReadPlacement(node, description); });
  // Children go first, which puts their components ahead of this node's in _components and so
  // makes their OnCreate run earlier. They are outside At, so a fault names only its own place.
  for (const Value& child : ListOrNone(description["children"])) {
    Fill(node.AddChild(child["name"].TextOr("")), child);
  }
  for (const Value& component : ListOrNone(description["components"])) {
    At(component, "type", [&] {
      auto made = Service<ComponentRegistry>().Make(component["type"].AsText());
      _components.push_back({&node.Attach(std::move(made)), &component});
    });
  }
}

void TreeBuilder::Finish(Node& scope) {
  for (const auto& [component, description] : _components) {
    At(*description, "type", [&] {
      Fields fields((*description)["fields"],
                    {.Strict = true, .Origin = &component->GetNode(), .Root = &scope});
      bool enabled = true;
      fields("enabled", enabled);
      // The component isn't created yet, so this only stores the flag and calls no hook.
      component->SetEnabled(enabled);
      component->Describe(fields);
      fields.CheckAllTaken();
    });
  }
  // From here on the tree stays: a failing OnCreate is logged and undoes nothing.
  _tops.clear();
  for (const Pending& pending : _components) Node::Create(*pending.Made);
}

}  // namespace Engine
