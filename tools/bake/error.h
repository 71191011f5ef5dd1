#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace Bake {

struct Place {
  std::string File;
  int Line = 1;

  std::string ToString() const { return fmt::format("{}:{}", File, Line); }
};

// A fault in the content, worded as a compiler would so that editors can jump to it.
class ContentError : public std::runtime_error {
 public:
  template <typename... Args>
  ContentError(const Place& at, fmt::format_string<Args...> message, Args&&... args)
      : std::runtime_error(at.ToString() + ": " +
                           fmt::format(message, std::forward<Args>(args)...)) {}
};

}  // namespace Bake
