/*
 * Reads and replaces whole files, and tracks which outputs are current. Keep records a path, Write
 * builds on it, and RemoveStaleFiles deletes the files that were not recorded, so it belongs after
 * the last Keep or Write.
 */
#include "bake/files.h"

#include <fstream>
#include <stdexcept>

namespace Bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes(file ? fs::file_size(path) : 0, '\0');
  // A file that did not open fails here too, since even a read of 0 bytes fails on a bad stream.
  // An empty file passes.
  if (!file.read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error(path.string() + ": cannot be read");
  }
  return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  const fs::path temporary = path.string() + ".tmp";
  std::ofstream file(temporary, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the last bytes, and a failure to do so shows only in the check that follows.
  file.close();
  if (!file) throw std::runtime_error(path.string() + ": cannot be written");
  fs::rename(temporary, path);
}

fs::path OutputFolder::Keep(const std::string& name) {
  const std::scoped_lock lock(_mutex);
  return *_current.insert(_root / name).first;
}

void OutputFolder::Write(const std::string& name, std::string_view bytes) {
  const fs::path path = Keep(name);
  if (!fs::exists(path) || ReadFile(path) != bytes) WriteFile(path, bytes);
}

void OutputFolder::RemoveStaleFiles(const std::string& subfolder) {
  const fs::path folder = _root / subfolder;
  if (!fs::is_directory(folder)) return;
  const std::scoped_lock lock(_mutex);
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && !_current.contains(entry.path())) fs::remove(entry.path());
  }
}

}  // namespace Bake
