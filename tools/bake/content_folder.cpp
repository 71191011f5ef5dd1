/*
 * Finds and reads the content files below one root, giving each the path that error messages show.
 * Files collects a folder's files by name, and Parse builds on it for YAML. A missing folder gives
 * an empty result, not an error.
 */
#include "bake/content_folder.h"

#include <algorithm>
#include <set>

#include "bake/files.h"
#include "bake/yaml.h"

namespace Bake {

namespace fs = std::filesystem;

ContentFolder::ContentFolder(const fs::path& root) {
  if (!fs::is_directory(root)) throw std::runtime_error(root.string() + ": not a folder");
  // Read cuts paths relative to the root's parent, which needs a full path without a trailing
  // slash: from "/game/content", a file shows as "content/scenes/Startup.yaml".
  _root = fs::canonical(root);
}

std::optional<SourceFile> ContentFolder::File(const std::string& name) const {
  if (!fs::exists(_root / name)) return std::nullopt;
  return Read(_root / name);
}

std::map<std::string, SourceFile> ContentFolder::Files(const std::string& folder,
                                                       const std::string& ending) const {
  if (!fs::is_directory(_root / folder)) return {};
  // Directory order is unspecified. The sorted set makes a duplicate name give the same message
  // each time.
  std::set<fs::path> paths;
  for (const auto& entry : fs::recursive_directory_iterator(_root / folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ending) paths.insert(entry.path());
  }

  std::map<std::string, SourceFile> files;
  for (const fs::path& path : paths) {
    const SourceFile file = Read(path);
    // The name drops folder and ending, so "a/Menu.yaml" and "b/Menu.yaml" collide.
    const auto [first, added] = files.emplace(path.stem().string(), file);
    if (!added) {
      throw ContentError({file.Path}, "duplicate name '{}', also {}", first->first,
                         first->second.Path);
    }
  }
  return files;
}

Documents ContentFolder::Parse(const std::string& folder) const {
  Documents documents;
  for (const auto& [name, file] : Files(folder, ".yaml")) {
    documents.emplace(name, ParseYaml(file.Text, file.Path));
  }
  return documents;
}

std::vector<std::string> ContentFolder::Subfolders(const std::string& folder) const {
  if (!fs::is_directory(_root / folder)) return {};
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(_root / folder)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

SourceFile ContentFolder::Read(const fs::path& path) const {
  return {path.lexically_relative(_root.parent_path()).string(), ReadFile(path)};
}

}  // namespace Bake
