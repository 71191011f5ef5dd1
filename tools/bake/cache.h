#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>

#include "bake/files.h"

namespace Bake {

// Keeps slow results from one bake to the next. Safe to share between threads.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder);

  // `inputs` holds everything that the result depends on; `name` is unique within a bake.
  std::string Get(const std::string& name, const std::string& inputs,
                  const std::function<std::string()>& render);
  void RemoveUnused() { _folder.RemoveStaleFiles(); }
  int Misses() const { return _misses; }

 private:
  OutputFolder _folder;
  std::string _bakerVersion;
  std::atomic<int> _misses = 0;
};

}  // namespace Bake
