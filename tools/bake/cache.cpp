/*
 * Returns a stored result if its file exists, and otherwise renders and stores it.
 */
#include "bake/cache.h"

#include <fmt/core.h>

namespace Bake {

namespace fs = std::filesystem;

// A rebuilt baker may render differently, so it starts afresh.
Cache::Cache(fs::path folder)
    : _folder(std::move(folder)),
      _bakerVersion(
          std::to_string(fs::last_write_time("/proc/self/exe").time_since_epoch().count())) {}

std::string Cache::Get(const std::string& name, const std::string& inputs,
                       const std::function<std::string()>& render) {
  const std::size_t hash = std::hash<std::string>{}(_bakerVersion + inputs);
  // Keep comes before the look-up, so hits and misses alike survive RemoveUnused. Changed inputs
  // give a new hash and file name, and the old file goes stale.
  const fs::path path = _folder.Keep(fmt::format("{}.{:016x}", name, hash));
  if (fs::exists(path)) return ReadFile(path);
  ++_misses;
  std::string result = render();
  WriteFile(path, result);
  return result;
}

}  // namespace Bake
