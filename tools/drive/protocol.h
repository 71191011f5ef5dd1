#pragma once

#include <string>
#include <string_view>

namespace Drive {

class Driver;

// Carries out one command and gives one line of JSON, without the line break: the state after it,
// or {"error": "..."}. The commands are listed in docs/driver.md.
[[nodiscard]] std::string Execute(Driver& driver, std::string_view line);

}  // namespace Drive
