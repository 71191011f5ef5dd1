#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace Engine {

// The component types that content may name. The runtime's is Service<ComponentRegistry>().
class ComponentRegistry {
 public:
  // Starts with the engine's own components.
  ComponentRegistry();

  template <class T>
  void Add(std::string name) {
    _factories[std::move(name)] = []() -> std::unique_ptr<Component> {
      return std::make_unique<T>();
    };
  }

  // Throws DataError for an unknown name.
  [[nodiscard]] std::unique_ptr<Component> Make(const std::string& name) const;

 private:
  std::map<std::string, std::unique_ptr<Component> (*)()> _factories;
};

}  // namespace Engine
