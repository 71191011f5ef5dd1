#include "engine/core/log.h"

#include <cstdio>

#include "engine/runtime_state.h"

namespace Engine::Log {

void Print(Level level, std::string_view message) {
  static constexpr const char* s_names[] = {"info", "warn", "error"};
  const std::string line = fmt::format("[{}] {}\n", s_names[static_cast<int>(level)], message);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void Write(Level level, std::string_view message) {
  if (!Runtime::State::s_current) return Print(level, message);
  if (const auto& sink = Current().Options.LogSink) sink(level, message);
}

void Exception(const std::exception& exception) { Error("Exception: {}", exception.what()); }

}  // namespace Engine::Log
