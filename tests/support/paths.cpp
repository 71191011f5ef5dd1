/*
 * Gives tests the build's fixed paths and temporary folders of their own.
 */
#include "support/paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Testing {

std::string DataPath() { return VEXMOOR_DATA_DIR; }
std::string SourcePath() { return VEXMOOR_SOURCE_DIR; }

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "vexmoor-XXXXXX") {
  // mkdtemp replaces the X's in place, so _path then holds the real name.
  if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), _path);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The overload with an error code reports failure without throwing, as a destructor must.
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace Testing
