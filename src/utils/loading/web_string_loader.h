#pragma once

#include <string>

#include "engine/core/task.h"

namespace Quillbay::Utils::Loading::WebStringLoader {

struct Result {
  bool Success = false;
  std::string Text;
};

Engine::Task<Result> LoadFromURL(std::string url);

}  // namespace Quillbay::Utils::Loading::WebStringLoader
