#pragma once

#include <string>

#include "engine/app.h"
#include "engine/core/fields.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace Sdk {

// What a device would remember between runs on a service's behalf, kept in the player's folder.
template <class State>
class StateFile {
 public:
  explicit StateFile(const std::string& name)
      : _path(Engine::App::PersistentDataPath() + "/" + name) {}

  // A missing or damaged file reads as a fresh state.
  [[nodiscard]] State Load() const {
    State state;
    Engine::Log::Failures([&] {
      if (!Engine::Files::Exists(_path)) return;
      state = Engine::FromValue<State>(Engine::ParseJson(Engine::Files::Read(_path)));
    });
    return state;
  }

  // A failure is logged.
  bool Save(const State& state) const {
    bool saved = false;
    Engine::Log::Failures([&] {
      Engine::Files::Replace(_path, Engine::ToJson(Engine::ToValue(state)));
      saved = true;
    });
    return saved;
  }

 private:
  std::string _path;
};

}  // namespace Sdk
