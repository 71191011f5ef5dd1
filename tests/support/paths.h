#pragma once

#include <string>

namespace Testing {

// The baked data folder of this build, and the project's root.
[[nodiscard]] std::string DataPath();
[[nodiscard]] std::string SourcePath();

// A new, empty folder that is removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  [[nodiscard]] const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

}  // namespace Testing
