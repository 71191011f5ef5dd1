#pragma once

#include <exception>
#include <string_view>

#include <fmt/core.h>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
// Writes "[level] message" to standard error, which is where entries go unless a sink is set.
void Print(Level level, std::string_view message);
// An error entry that starts with "Exception: ".
void Exception(const std::exception& exception);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Runs `action`; an exception is logged and goes no further.
template <class Action>
void Failures(Action&& action) {
  try {
    action();
  } catch (const std::exception& exception) {
    Exception(exception);
  }
}

}  // namespace Engine::Log
