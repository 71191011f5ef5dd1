#pragma once

#include <memory>
#include <string_view>

#include "engine/prelude.h"

namespace Testing {

// Instantiates a node tree written as JSON in the baked form.
inline Node& BuildTree(std::string_view json) {
  return Prefab(std::make_shared<const Engine::Value>(Engine::ParseJson(json))).Instantiate();
}

template <class T>
Asset<T> MakeAsset(std::string_view json) {
  return std::make_shared<const T>(Engine::FromValue<T>(Engine::ParseJson(json), {.Strict = true}));
}

}  // namespace Testing
