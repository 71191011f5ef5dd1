/*
 * Turns named templates of the main bundle into live nodes. A Prefab only shares constant data, so
 * it can be instantiated repeatedly; TreeBuilder does the building.
 */
#include "engine/scene/prefab.h"

#include "engine/content/asset.h"
#include "engine/content/bundle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tree_builder.h"

namespace Engine {

Prefab Prefab::Load(std::string_view name) {
  Prefab prefab = MainBundle().FindPrefab(name);
  if (!prefab) throw DataError("the main bundle has no template '" + std::string(name) + "'");
  return prefab;
}

std::string Prefab::Name() const { return _tree ? (*_tree)["name"].TextOr("") : ""; }

Node& Prefab::Instantiate(Node& parent) const {
  if (!_tree) throw std::logic_error("an empty template was instantiated");
  return TreeBuilder::BuildTree(*_tree, parent);
}

Node& Prefab::Instantiate() const { return Instantiate(Scenes::SceneRoot()); }

// Null is allowed in content and gives an empty template, which throws only once it is
// instantiated.
void Codec<Prefab>::Read(const Value& value, Prefab& prefab, const ReadContext&) {
  prefab = value.IsNull() ? Prefab() : Prefab::Load(value.AsText());
}

}  // namespace Engine
