#pragma once

#include <memory>
#include <string_view>

#include "engine/prelude.h"
#include "engine/scene/scenes.h"

namespace Testing {

// Instantiates a node tree written as JSON in the baked form.
inline Node& BuildTree(std::string_view json) {
  return Prefab(std::make_shared<const Engine::Value>(Engine::ParseJson(json))).Instantiate();
}

[[nodiscard]] inline Node& SceneNode(std::string_view path) {
  return *Engine::Scenes::SceneRoot().Find(path);
}

template <class T>
Asset<T> MakeAsset(std::string_view json) {
  return std::make_shared<const T>(Engine::FromValue<T>(Engine::ParseJson(json), {.Strict = true}));
}

}  // namespace Testing
