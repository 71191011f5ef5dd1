/*
 * Holds the data of the living runtime, which engine sources reach through Current(). Runtime's
 * constructor sets s_current and its destructor clears it, so outside that span Current() throws.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/object_table.h"
#include "engine/core/scheduler.h"
#include "engine/runtime.h"

namespace Engine {

// For the engine's own sources only.
struct Runtime::State {
  static inline State* s_current = nullptr;

  RuntimeOptions Options;
  ObjectTable Objects;
  Scheduler Tasks;
  std::unordered_map<const void*, void*> ServicesByKey;
  // Owns the services in the order they were added; ServicesByKey holds plain pointers to the same
  // objects.
  std::vector<std::pair<const void*, std::shared_ptr<void>>> Services;
  std::uint64_t RandomState = 0;

  LongSeconds StartedAt{0}, LastFrameAt{0}, GameTime{0};
  Seconds Delta{0}, RenderTime{0};
  std::uint64_t FrameCount = 0;

  bool Focused = true;
  bool RunInBackground = false;
  bool Paused = false;

  void RefreshPause();
};

[[nodiscard]] inline Runtime::State& Current() {
  if (!Runtime::State::s_current) throw std::logic_error("there is no runtime");
  return *Runtime::State::s_current;
}

}  // namespace Engine
