/*
 * Expands written nodes into plain trees and gives them as JSON. Expand takes out a node's
 * template, lets Instantiate bind the parameters and expand a copy of it, then has Apply write the
 * node's own keys over the result. Templates can use templates, so these methods call each other,
 * and the Expander keeps the names of the open ones to stop a cycle. Errors carry the place of the
 * text that caused them.
 */
#include "bake/templates.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>

#include <nlohmann/json.hpp>

#include "bake/parameters.h"

namespace Bake {
namespace {

constexpr std::array<std::string_view, 7> s_placementKeys{"anchor", "position", "size",  "pivot",
                                                          "scale",  "rotation", "active"};

struct Node {
  Place At;
  std::string Name;
  Value Placement{Value::Map{}};
  Value Components{Value::Map{}};
  std::vector<Node> Children;
};

Json ToJson(const Node& node) {
  Json json = Json::object();
  if (!node.Name.empty()) json["name"] = node.Name;
  json.update(node.Placement.ToJson());
  json["at"] = node.At.ToString();
  json["components"] = Json::array();
  for (const Value& component : node.Components.Items) {
    json["components"].push_back(
        {{"type", component.Key}, {"at", component.At.ToString()}, {"fields", component.ToJson()}});
  }
  json["children"] = Json::array();
  for (const Node& child : node.Children) json["children"].push_back(ToJson(child));
  return json;
}

// Breadth first, so the nearest node of a name wins.
Node* FindDescendant(Node& root, std::string_view path) {
  // Each step of a path may skip levels: 'a/b' finds a b anywhere below an a. If the nearest a
  // holds no b, the search goes on to the next a.
  const std::size_t slash = path.find('/');
  for (std::deque<Node*> parents{&root}; !parents.empty(); parents.pop_front()) {
    for (Node& child : parents.front()->Children) {
      if (child.Name == path.substr(0, slash)) {
        if (slash == path.npos) return &child;
        if (Node* found = FindDescendant(child, path.substr(slash + 1))) return found;
      }
      parents.push_back(&child);
    }
  }
  return nullptr;
}

// An empty map adds a component without fields, or leaves the fields of an existing one as they
// were.
void ApplyComponent(Node& node, const Value& component) {
  Value* existing = node.Components.Find(component.Key);
  if (component.IsNull()) {
    // A null that came from a parameter may find nothing to remove, so a template can make a
    // component optional.
    if (!existing && !component.FromParameter) {
      throw ContentError(component.At, "no '{}' to remove; write {{}} for one without fields",
                         component.Key);
    }
    node.Components.Remove(component.Key);
  } else if (!component.Is<Value::Map>()) {
    throw ContentError(component.At, "'{}' must be a map of fields", component.Key);
  } else if (existing) {
    existing->Merge(component);
  } else {
    node.Components.Put(component);
  }
}

Value BindParameters(const std::string& name, const Value& declared, const Value& arguments) {
  for (const Value& argument : arguments.Members()) {
    if (!declared.Find(argument.Key)) {
      throw ContentError(argument.At, "template '{}' has no parameter '{}'", name, argument.Key);
    }
  }
  Value bound{Value::Map{}};
  // Parameters are bound in declared order, and a default is filled from only those above it. An
  // argument replaces the default even when it is null.
  for (Value parameter : declared.Members()) {
    if (const Value* argument = arguments.Find(parameter.Key)) {
      parameter = *argument;
    } else {
      Fill(parameter, bound);
    }
    bound.Put(std::move(parameter));
  }
  return bound;
}

Value Take(Value& map, std::string_view key) {
  const Value* member = map.Find(key);
  const Value taken = member ? *member : Value{};
  map.Remove(key);
  return taken;
}

class Expander {
 public:
  explicit Expander(const Documents& templates) : _templates(templates) {}

  Node Expand(Value written) {
    if (!written.Is<Value::Map>()) throw ContentError(written.At, "a node must be a map");
    // Both keys are taken out here because Apply would reject them as unknown.
    const Value source = Take(written, "template");
    const Value arguments = Take(written, "with");
    if (source.IsNull() && !source.FromParameter && !arguments.IsNull()) {
      throw ContentError(arguments.At, "'with' needs a 'template'");
    }
    Node node = source.IsNull() ? Node{} : Instantiate(source.Text(), arguments, source.At);
    node.At = written.At;
    Apply(node, written);
    return node;
  }

  Node Instantiate(const std::string& name, const Value& arguments, const Place& usedAt) {
    const auto found = _templates.find(name);
    if (found == _templates.end()) throw ContentError(usedAt, "unknown template '{}'", name);
    // `_open` holds the templates being expanded at this moment. A scene node's own children are
    // expanded after its template has closed, so they may use the same template again.
    if (std::ranges::count(_open, name) > 0) {
      throw ContentError(usedAt, "template '{}' contains itself", name);
    }
    // A copy, since taking out the parameters and filling in their values would change the shared
    // template.
    Value root = found->second;
    const Value parameters = BindParameters(name, Take(root, "parameters"), arguments);
    Fill(root, parameters);
    if (!root.Find("name")) root.Put({.Data = name, .Key = "name"});

    _open.push_back(name);
    Node node = Expand(std::move(root));
    _open.pop_back();
    return node;
  }

 private:
  void Apply(Node& node, const Value& written) {
    for (const Value& member : written.Members()) {
      // A capital first letter marks a component; the other keys are a fixed set of words.
      if (std::isupper(static_cast<unsigned char>(member.Key[0]))) {
        ApplyComponent(node, member);
      } else if (member.Key == "name") {
        if (!member.IsNull()) node.Name = member.Text();
      } else if (member.Key == "children") {
        for (const Value& child : member.Elements()) node.Children.push_back(Expand(child));
      } else if (std::ranges::count(s_placementKeys, member.Key) > 0) {
        // Null keeps what the template gave; anything else replaces the whole value without
        // merging.
        if (!member.IsNull()) node.Placement.Put(member);
      } else if (member.Key != "set") {
        throw ContentError(member.At, "unknown node key '{}'", member.Key);
      }
    }
    // Runs after the loop, wherever 'set' was written, so that it also reaches children added by
    // this same node.
    if (const Value* overrides = written.Find("set")) ApplyToDescendants(node, *overrides);
  }

  void ApplyToDescendants(Node& node, const Value& overrides) {
    for (const Value& change : overrides.Members()) {
      Node* target = FindDescendant(node, change.Key);
      if (!target) throw ContentError(change.At, "no node '{}' to set", change.Key);
      // The target is already expanded, so a change may hold a 'set' of its own but not a
      // 'template'.
      Apply(*target, change);
    }
  }

  const Documents& _templates;
  std::vector<std::string> _open;
};

}  // namespace

Json ExpandScene(Value scene, const Documents& templates) {
  // A scene has no parameters, so this reports any that it mentions.
  Fill(scene, Value{});
  Json roots = Json::array();
  for (const Value& root : scene.Elements()) {
    roots.push_back(ToJson(Expander(templates).Expand(root)));
  }
  return roots;
}

Json ExpandTemplate(const std::string& name, const Documents& templates) {
  // Null arguments leave every parameter at its default.
  return ToJson(Expander(templates).Instantiate(name, Value{}, templates.at(name).At));
}

}  // namespace Bake
