#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/value.h"

namespace Bake {

struct SourceFile {
  std::string Path;  // as shown in messages: "content/scenes/Startup.yaml"
  std::string Text;
};

using Documents = std::map<std::string, Value>;

class ContentFolder {
 public:
  explicit ContentFolder(const std::filesystem::path& root);

  std::optional<SourceFile> File(const std::string& name) const;
  // The files below a folder by name, which must be unique among them.
  std::map<std::string, SourceFile> Files(const std::string& folder,
                                          const std::string& ending) const;
  Documents Parse(const std::string& folder) const;
  std::vector<std::string> Subfolders(const std::string& folder) const;

 private:
  SourceFile Read(const std::filesystem::path& path) const;

  std::filesystem::path _root;
};

}  // namespace Bake
