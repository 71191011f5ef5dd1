/*
 * Keeps the log in memory for a test to search, and prints the end of it if the test has failed.
 */
#include "support/log_capture.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace Testing {

LogCapture::~LogCapture() {
  if (!testing::Test::HasFailure()) return;
  constexpr std::size_t s_lastEntries = 60;
  // The minimum keeps the unsigned subtraction from wrapping: 100 entries start at 40, and 20
  // entries at 0.
  for (std::size_t i = Entries.size() - std::min(Entries.size(), s_lastEntries); i < Entries.size();
       ++i) {
    Engine::Log::Print(Entries[i].Level, Entries[i].Text);
  }
}

std::function<void(Engine::Log::Level, std::string_view)> LogCapture::Sink() {
  // The sink points at this capture, which must therefore outlive it. The text is copied because a
  // view need not outlast the call.
  return [this](Engine::Log::Level level, std::string_view text) {
    Entries.push_back({level, std::string(text)});
  };
}

int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      Entries, [&](const Entry& entry) { return entry.Text.find(text) != std::string::npos; }));
}

std::vector<std::string> LogCapture::Problems() const {
  std::vector<std::string> problems;
  for (const Entry& entry : Entries) {
    if (entry.Level != Engine::Log::Level::Info) problems.push_back(entry.Text);
  }
  return problems;
}

}  // namespace Testing
