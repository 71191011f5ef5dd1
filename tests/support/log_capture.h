#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Testing {

// Collects the log. If the test has failed, the log is printed when this goes.
class LogCapture {
 public:
  ~LogCapture();

  [[nodiscard]] std::function<void(Engine::Log::Level, std::string_view)> Sink();

  // How many entries contain that text.
  [[nodiscard]] int Count(std::string_view text) const;
  [[nodiscard]] bool Has(std::string_view text) const { return Count(text) > 0; }
  // The warnings and errors.
  [[nodiscard]] std::vector<std::string> Problems() const;
  void Clear() { Entries.clear(); }

  struct Entry {
    Engine::Log::Level Level;
    std::string Text;
  };
  std::vector<Entry> Entries;
};

}  // namespace Testing
