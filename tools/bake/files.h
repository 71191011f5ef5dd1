#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace Bake {

std::string ReadFile(const std::filesystem::path& path);

// Replaces the file in one step, so that a running game never reads half of it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// A folder that knows which of its files this bake has produced. Safe to share between threads.
class OutputFolder {
 public:
  explicit OutputFolder(std::filesystem::path root) : _root(std::move(root)) {}

  // Marks the file as current and gives its full path.
  std::filesystem::path Keep(const std::string& name);
  // Leaves a file alone that already holds these bytes.
  void Write(const std::string& name, std::string_view bytes);
  void Remove(const std::string& name) { std::filesystem::remove(_root / name); }
  void RemoveStaleFiles(const std::string& subfolder = {});

 private:
  std::filesystem::path _root;
  std::mutex _mutex;
  std::set<std::filesystem::path> _current;
};

}  // namespace Bake
