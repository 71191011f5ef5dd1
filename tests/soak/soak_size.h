#pragma once

#include <cstdlib>
#include <string>

namespace Testing {

// VEXMOOR_SOAK_<name> in the environment turns the short form of a test into the long one.
inline int SoakSize(const std::string& name, int shortForm) {
  const char* text = std::getenv(("VEXMOOR_SOAK_" + name).c_str());
  return text ? std::stoi(text) : shortForm;
}

}  // namespace Testing
