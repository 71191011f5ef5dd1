#include "utils/storage/directory_logger.h"

#include <filesystem>
#include <set>

#include "engine/core/log.h"

namespace Quillbay::Utils::DirectoryLogger {

namespace Log = Engine::Log;

void LogDirectoryContents(const std::string& directoryPath, bool recursive) {
  std::error_code error;
  std::set<std::string> folders, files;
  for (const auto& entry : std::filesystem::directory_iterator(directoryPath, error)) {
    // A link counts as a file, so that a loop of links cannot be walked for ever.
    (entry.is_directory() && !entry.is_symlink() ? folders : files).insert(entry.path());
  }
  if (error) return Log::Error("Could not list {}: {}", directoryPath, error.message());

  Log::Info("Directories:");
  for (const std::string& folder : folders) Log::Info("{}", folder);
  Log::Info("Files:");
  for (const std::string& file : files) Log::Info("{}", file);
  if (!recursive) return;
  for (const std::string& folder : folders) LogDirectoryContents(folder, true);
}

}  // namespace Quillbay::Utils::DirectoryLogger
